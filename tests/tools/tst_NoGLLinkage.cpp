// The programs load OpenGL and GLU at run time: none may need a GL library at link time (a stray
// direct gl call would quietly pull one in through Qt's link line).
#include <QProcess>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

// The programs' folder; the generated assets lie beside the programs, so their folder will do.
const char* ProgramFolder() {
  const char* folder = std::getenv("VORT_BIN_DIR");
  return folder != nullptr ? folder : std::getenv("VORT_ASSET_DIR");
}

}  // namespace

TEST(NoGLLinkage, NoProgramNeedsAGLLibrary) {
  const char* binDir = ProgramFolder();
  ASSERT_NE(binDir, nullptr) << "VORT_BIN_DIR is not set";
  int checked = 0;
  for (const char* program : {"VortEdit", "VortConfig", "vorttool"}) {
    const std::filesystem::path path = std::filesystem::path(binDir) / program;
    if (!std::filesystem::exists(path)) {
      continue;
    }
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), QString::fromStdString(path)});
    ASSERT_TRUE(readelf.waitForFinished(30000));
    ASSERT_EQ(readelf.exitCode(), 0) << program;
    const QString dynamic = QString::fromUtf8(readelf.readAllStandardOutput());
    ASSERT_TRUE(dynamic.contains(QStringLiteral("(NEEDED)"))) << program;
    for (const char* library : {"libGL.so", "libOpenGL.so", "libGLX.so", "libGLU.so"}) {
      EXPECT_FALSE(dynamic.contains(QStringLiteral("[%1").arg(QString::fromUtf8(library))))
          << program << " needs " << library;
    }
    ++checked;
  }
  EXPECT_GT(checked, 0) << "no program found in " << binDir;
}
