// The files that make the programs a desktop application: menu entries, icons, AppStream data,
// the map file type and the thumbnailer, checked with the tools the desktop itself uses.
#include "tests/support/TestSupport.h"
#include "tests/tools/VorttoolRunner.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMimeDatabase>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

namespace {

const QString kMapType = QStringLiteral("application/x-vortblast3d-map");

// Without VORT_SOURCE_DIR the path is relative to the working directory, so the tests then have to
// be started from the source folder.
QString SourceFile(const QString& relative) {
  const char* source = std::getenv("VORT_SOURCE_DIR");
  return QString::fromUtf8(source != nullptr ? source : ".") + QLatin1Char('/') + relative;
}

// Files the build makes: the icons and the AppStream data, beside the programs' folder.
QString BuildFile(const QString& relative) {
  return testsupport::BuiltProgramFolder() + QStringLiteral("/../") + relative;
}

struct ToolResult {
  int exitCode = -1;
  QString output;
};

// The validators and the type database's tool; their output is what they found wrong.
ToolResult RunTool(const QString& program, const QStringList& args) {
  const testsupport::VorttoolRun run =
      testsupport::RunWithoutDisplay(program, args, QProcessEnvironment::systemEnvironment());
  // Both streams are joined, standard output first, so that a caller asking for empty output also
  // notices what a tool reports on standard error.
  return {run.exitCode, QString::fromUtf8(run.out + run.err)};
}

// The keys of a freedesktop key file's first group, "Key[lang]" kept as it stands.
std::map<QString, QString> FirstGroupOf(const QString& path) {
  QFile file(path);
  // ASSERT_TRUE cannot be used in a function that returns a value. After a failed open the map
  // stays empty, and the callers' own checks on the keys fail too.
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  std::map<QString, QString> keys;
  bool inFirstGroup = false;
  for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
    if (line.startsWith(QLatin1Char('['))) {
      // The second group header ends the reading, so keys of later groups cannot overwrite those
      // of the first.
      if (inFirstGroup) break;
      inFirstGroup = true;
    } else if (const qsizetype equals = line.indexOf(QLatin1Char('=')); equals > 0) {
      // Splits at the first "=", so a value may contain more of them. "Name[de]=x" is stored under
      // "Name[de]", and a line that starts with "=" has no key and is dropped.
      keys[line.left(equals)] = line.mid(equals + 1);
    }
  }
  return keys;
}

struct EntryCase {
  const char* file;
  const char* program;
  bool opensMaps;
};

constexpr EntryCase kEntries[] = {
    {"org.vortblast3d.VortEdit.desktop", "VortEdit", true},
    {"org.vortblast3d.VortConfig.desktop", "VortConfig", false},
};

constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

TEST(DesktopIntegration, MenuEntriesAndAppStreamDataPassTheirValidators) {
  for (const EntryCase& entry : kEntries) {
    const ToolResult result =
        RunTool(QStringLiteral("desktop-file-validate"),
                {SourceFile(QStringLiteral("dist/") + QLatin1String(entry.file))});
    EXPECT_EQ(result.exitCode, 0) << entry.file;
    // The validator can print warnings and hints and still exit with 0, so silence is required as
    // well.
    EXPECT_EQ(result.output.trimmed(), QString()) << result.output.toStdString();
  }
  const ToolResult appstream =
      RunTool(QStringLiteral("appstreamcli"),
              {QStringLiteral("validate"), QStringLiteral("--no-net"),
               BuildFile(QStringLiteral("dist/org.vortblast3d.VortEdit.metainfo.xml"))});
  // Only the exit code counts here, since appstreamcli also prints a report on success. With
  // --no-net the result does not depend on a network connection.
  EXPECT_EQ(appstream.exitCode, 0) << appstream.output.toStdString();
}

TEST(DesktopIntegration, MenuEntriesStartTheProgramsWithTheirIcons) {
  for (const EntryCase& entry : kEntries) {
    // Not const, because operator[] is used below: a missing key yields an empty string and fails
    // an expectation, where at() would throw.
    auto keys = FirstGroupOf(SourceFile(QStringLiteral("dist/") + QLatin1String(entry.file)));
    for (const char* key :
         {"Name", "Name[de]", "Comment", "Comment[de]", "GenericName", "GenericName[de]"}) {
      EXPECT_FALSE(keys[QLatin1String(key)].isEmpty()) << entry.file << ": " << key;
    }
    const QString program = QLatin1String(entry.program);
    EXPECT_EQ(keys[QStringLiteral("TryExec")], program);
    // The name must be followed by a space or be the whole value; a bare prefix test would also
    // accept a longer program name.
    EXPECT_TRUE(keys[QStringLiteral("Exec")].startsWith(program + QLatin1Char(' ')) ||
                keys[QStringLiteral("Exec")] == program);
    EXPECT_TRUE(QFile::exists(testsupport::BuiltProgramFolder() + QLatin1Char('/') + program));
    // A double-clicked map reaches VortEdit as its file argument.
    EXPECT_EQ(keys[QStringLiteral("Exec")].contains(QStringLiteral("%f")), entry.opensMaps);
    EXPECT_EQ(keys[QStringLiteral("MimeType")].split(QLatin1Char(';')).contains(kMapType),
              entry.opensMaps);
    for (const int size : kIconSizes) {
      // The first arg() replaces both %1, so 48 gives "48x48", and the second fills in the icon's
      // name. A missing picture loads as a null image of size 0 x 0 and fails the size check.
      const QImage icon(BuildFile(QStringLiteral("icons/hicolor/%1x%1/apps/%2.png")
                                      .arg(size)
                                      .arg(keys[QStringLiteral("Icon")])));
      EXPECT_EQ(icon.size(), QSize(size, size)) << entry.file << " at " << size;
      EXPECT_TRUE(icon.hasAlphaChannel());
    }
  }
}

TEST(DesktopIntegration, MapTypeIsFoundByNameAndByFirstLine) {
  // The type database as a desktop builds it, in a data folder of its own.
  testsupport::TempDir data;
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(data.File("mime/packages"))));
  // QFile::copy does not create folders, so the path has to be made first.
  ASSERT_TRUE(QFile::copy(SourceFile(QStringLiteral("dist/vortblast3d-map.xml")),
                          QString::fromStdString(data.File("mime/packages/vortblast3d-map.xml"))));
  // Set before the first QMimeDatabase lookup, which searches these folders. The test's own folder
  // comes first; /usr/share supplies the ordinary types.
  setenv("XDG_DATA_DIRS", (data.Path() + ":/usr/share").c_str(), 1);
  const ToolResult update =
      RunTool(QStringLiteral("update-mime-database"), {QString::fromStdString(data.File("mime"))});
  ASSERT_EQ(update.exitCode, 0) << update.output.toStdString();
  ASSERT_EQ(update.output.trimmed(), QString()) << update.output.toStdString();

  struct Case {
    const char* name;
    const char* content;
    bool isMap;
  };
  // "ARENA.VMP" has no valid first line and must be found by name alone, in any case. "old" and
  // "unix" have no extension and must be found by content, with either line ending. Version 1.5 is
  // not recognised, and the first line must not turn a .txt file into a map.
  const Case cases[] = {
      {"arena.vmp", "1.4\r\nme\r\n", true}, {"ARENA.VMP", "x", true},
      {"old", "1.1\r\nme\r\n21\r\n", true}, {"unix", "1.3\nme\n", true},
      {"newer", "1.5\r\nme\r\n", false},    {"notes.txt", "1.4\r\n", false},
  };
  const QMimeDatabase types;
  for (const Case& c : cases) {
    testsupport::WriteFileBytes(data.File(c.name), c.content);
    const QString found = types.mimeTypeForFile(QString::fromStdString(data.File(c.name))).name();
    EXPECT_EQ(found == kMapType, c.isMap) << c.name << " is " << found.toStdString();
  }
}

TEST(DesktopIntegration, ThumbnailerMakesAPictureOfTheAskedSizeForEverySampleMap) {
  const auto keys = FirstGroupOf(SourceFile(QStringLiteral("dist/vortblast3d.thumbnailer")));
  // The whole value is compared, so the thumbnailer must name this one type and no other.
  EXPECT_EQ(keys.at(QStringLiteral("MimeType")), kMapType + QLatin1Char(';'));
  // takeFirst below removes the program's name, and what remains is the argument template copied
  // for each run. Splitting at single spaces knows no quoting, so the Exec line must do without
  // it.
  QStringList command = keys.at(QStringLiteral("Exec")).split(QLatin1Char(' '));
  const QString program =
      testsupport::BuiltProgramFolder() + QLatin1Char('/') + command.takeFirst();
  EXPECT_TRUE(program.endsWith(QLatin1Char('/') + keys.at(QStringLiteral("TryExec"))));

  testsupport::TempDir out;
  const QDir maps(testsupport::BuiltProgramFolder() + QStringLiteral("/maps"));
  const QStringList samples = maps.entryList({QStringLiteral("*.vmp")}, QDir::Files);
  ASSERT_FALSE(samples.isEmpty());
  for (const QString& sample : samples) {
    for (const int size : {128, 256}) {
      const QString picture = QString::fromStdString(out.File("thumb.png"));
      QStringList args = command;
      // The placeholders are replaced in the copy `args`; `command` has to keep them for the next
      // size and map.
      args.replaceInStrings(QStringLiteral("%i"), maps.filePath(sample));
      args.replaceInStrings(QStringLiteral("%o"), picture);
      args.replaceInStrings(QStringLiteral("%s"), QString::number(size));
      const testsupport::VorttoolRun run =
          testsupport::RunWithoutDisplay(program, args, QProcessEnvironment::systemEnvironment());
      EXPECT_EQ(run.exitCode, 0) << sample.toStdString() << ": " << run.err.toStdString();
      EXPECT_EQ(QImage(picture).size(), QSize(size, size)) << sample.toStdString();
      // Each run writes to the same path. Without the removal, a run that wrote nothing could pass
      // on the picture of the one before.
      QFile::remove(picture);
    }
  }
}

}  // namespace
