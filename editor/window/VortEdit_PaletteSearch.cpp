/*
 * Adds a search box, a source choice and an order choice to a palette list. MakeItem stores with
 * each item all that filtering and sorting need. Typing or changing the source only hides and
 * shows rows through ApplyFilter, while a change of order goes through Refresh, which sorts as
 * well. Changes of use are gathered by a timer, so that the list does not jump about while the
 * user works.
 */
#include "editor/window/VortEdit_PaletteSearch.h"

#include "editor/window/VortEdit_Captions.h"
#include "platform/Codepage.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <array>
#include <utility>

using platform::TText;

namespace {

// The item's data besides the map's bytes (Qt::UserRole).
constexpr int kFoldedRole = Qt::UserRole + 1;
// Whether the asset is the user's own; the source choice filters by it.
constexpr int kFromUserRole = Qt::UserRole + 2;
// The item's position in folder order, written once by MakeItem and kept, so that this order can
// be restored after sorting by use.
constexpr int kPlaceRole = Qt::UserRole + 3;
// The key the list is sorted by, computed anew from place and use in each Sort.
constexpr int kSortRole = Qt::UserRole + 4;

// Waits this long after the last change of use before the order by use follows it.
constexpr int kResortDelayMs = 700;

// Sorted by a key of its own, so that the list's sort keeps the caption out of it.
class TPaletteItem final : public QListWidgetItem {
 public:
  using QListWidgetItem::QListWidgetItem;
  // QListWidget sorts through this operator. An item without a sort key would count as 0, so the
  // list's items should come from MakeItem.
  bool operator<(const QListWidgetItem& other) const override {
    return data(kSortRole).toLongLong() < other.data(kSortRole).toLongLong();
  }
};

// The entries start empty but must exist, because setItemText does nothing for an index the box
// does not have.
QComboBox* MakeChoice(QWidget* parent, const QString& name, std::size_t entries) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  for (std::size_t i = 0; i < entries; ++i) {
    box->addItem(QString());
  }
  return box;
}

template <std::size_t N>
void FollowEntries(TCaptionTable& captions, QComboBox* box, const std::array<TText, N>& texts) {
  // The callback keeps its own copy of the texts, as the array passed in is a temporary that is
  // gone when the language changes later.
  captions.Follow(box, [box, texts](platform::TLanguage language) {
    for (std::size_t i = 0; i < N; ++i) {
      box->setItemText(static_cast<int>(i), texts[i].In(language));
    }
  });
}

}  // namespace

TPaletteSearch::TPaletteSearch(QListWidget& list, QWidget* parent, const char* prefix,
                               TCaptionTable& captions, UseOf useOf)
    : QObject(parent), mList(list), mUseOf(std::move(useOf)) {
  const QString name = QString::fromLatin1(prefix);
  mPanel = new QWidget(parent);
  mPanel->setObjectName(name + QStringLiteral("SearchPanel"));
  mSearch = new QLineEdit(mPanel);
  mSearch->setObjectName(name + QStringLiteral("Search"));
  mSearch->setClearButtonEnabled(true);
  captions.Follow(mSearch, [box = mSearch](platform::TLanguage language) {
    box->setPlaceholderText(TText{"Suchen", "Search"}.In(language));
    box->setToolTip(
        TText{"Teile des Namens, in beliebiger Reihenfolge", "parts of the name, in any order"}.In(
            language));
  });
  // The entries stand in the order of TAssetSource, since Source() casts the index to it.
  mSource = MakeChoice(mPanel, name + QStringLiteral("Source"), 3);
  FollowEntries<3>(captions, mSource,
                   {TText{"Alle", "All"}, TText{"Paket", "Pack"}, TText{"Eigene", "Own"}});
  // Order() takes index 1 for the order by use, so these two entries must not change places.
  mOrder = MakeChoice(mPanel, name + QStringLiteral("Order"), 2);
  FollowEntries<2>(captions, mOrder,
                   {TText{"Ordnerfolge", "Folder order"}, TText{"Nach Nutzung", "By use"}});
  auto* layout = new QVBoxLayout(mPanel);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);
  for (QWidget* control : {static_cast<QWidget*>(mSearch), static_cast<QWidget*>(mSource),
                           static_cast<QWidget*>(mOrder)}) {
    layout->addWidget(control);
  }
  layout->addStretch(1);
  mResort = new QTimer(this);
  mResort->setSingleShot(true);
  mResort->setInterval(kResortDelayMs);

  connect(mSearch, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });
  connect(mSource, &QComboBox::currentIndexChanged, this, [this] { ApplyFilter(); });
  connect(mOrder, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
  connect(mResort, &QTimer::timeout, this, [this] { Sort(); });
}

TPaletteSearch::~TPaletteSearch() = default;

// The new item belongs to no list yet; the caller has to add it to one. The folded name is stored
// here so that filtering need not fold each name again at every keystroke. The sort key starts as
// the place, which is folder order.
QListWidgetItem* TPaletteSearch::MakeItem(const std::string& bytes, int place, bool fromUser) {
  const QString caption = platform::FromWindows1252(bytes);
  auto* item = new TPaletteItem(caption);
  item->setData(Qt::UserRole, QByteArray::fromStdString(bytes));
  item->setData(kFoldedRole, TNameFilter::Fold(caption));
  item->setData(kFromUserRole, fromUser);
  item->setData(kPlaceRole, place);
  item->setData(kSortRole, qlonglong{place});
  return item;
}

void TPaletteSearch::OfferSources(bool offered) {
  if (!offered) {
    // Going back to the first entry emits currentIndexChanged if another was chosen, so rows
    // hidden by the source come back before the box is disabled.
    mSource->setCurrentIndex(0);
  }
  mSource->setEnabled(offered);
}

TNameFilter TPaletteSearch::Filter() const { return TNameFilter(mSearch->text()); }

TAssetSource TPaletteSearch::Source() const {
  // A box without a current entry reports -1, which is taken as the first source.
  return static_cast<TAssetSource>(std::max(mSource->currentIndex(), 0));
}

TPaletteSearch::TOrder TPaletteSearch::Order() const {
  return mOrder->currentIndex() == 1 ? TOrder::Use : TOrder::Folders;
}

void TPaletteSearch::Refresh() {
  // The sort happens now, so one still waiting on the timer is dropped.
  mResort->stop();
  Sort();
  ApplyFilter();
}

void TPaletteSearch::UseChanged() {
  if (Order() == TOrder::Use) {
    // Starting a running timer begins its delay again, so a quick series of uses leads to one sort
    // after the last. In folder order use has no effect and nothing is started.
    mResort->start();
  }
}

void TPaletteSearch::Sort() {
  // Without a function that tells the use, the list stays in folder order whatever the box says.
  const bool byUse = Order() == TOrder::Use && mUseOf;
  // Most used first; equal use keeps the folders' order. Places stay below 2^31.
  constexpr qlonglong kPlaces = qlonglong{1} << 31;
  for (int row = 0; row < mList.count(); ++row) {
    QListWidgetItem* item = mList.item(row);
    const qlonglong place = item->data(kPlaceRole).toLongLong();
    const qlonglong use = byUse ? static_cast<qlonglong>(mUseOf(*item)) : 0;
    // Each use lowers the key by 2^31, more than any place can make up. Place 5 used twice gets 5
    // - 2^32, place 0 used once gets -2^31 and an unused place 3 keeps 3, so they sort in that
    // order. The product fits while the use stays below 2^32.
    item->setData(kSortRole, place - use * kPlaces);
  }
  // Kept as a pointer, because sorting moves the item to another row.
  QListWidgetItem* const current = mList.currentItem();
  mList.sortItems();
  if (current != nullptr) {
    mList.setCurrentItem(current);
    mList.scrollToItem(current);
  }
}

void TPaletteSearch::ApplyFilter() {
  const TNameFilter filter = Filter();
  const TAssetSource source = Source();
  for (int row = 0; row < mList.count(); ++row) {
    QListWidgetItem* item = mList.item(row);
    const bool shown = Shows(source, item->data(kFromUserRole).toBool()) &&
                       filter.Matches(item->data(kFoldedRole).toString());
    // Equal values mean that the row is in the wrong state: hidden though it should show, or the
    // reverse. Rows already right are not touched, which spares the list needless layout work.
    if (item->isHidden() == shown) {
      item->setHidden(!shown);
    }
  }
  // Rows hidden or shown above the current one shift it, so it is scrolled back into sight. The
  // filter never changes which item is current.
  if (const QListWidgetItem* current = mList.currentItem(); current != nullptr) {
    mList.scrollToItem(current);
  }
}
