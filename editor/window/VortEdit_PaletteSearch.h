#pragma once

// The search over one palette (the textures or the objects): a box for the words of the name
// (editor/document/NameFilter.h), the choice of where the entries come from (pack, the user's
// folder or both), and their order (the folders' order, or the most used first). The palette's
// builder makes its items with MakeItem, which gives each its folded caption, its place in the
// folders' order and its source; the thumbnails and captions stay as they are.
//
//   TPaletteSearch search(*list, parent, "Texture", captions);
//   list->addItem(TPaletteSearch::MakeItem(name, place, fromUser));  // while filling
//   search.Refresh();                                               // once filled

#include "editor/document/NameFilter.h"

#include <QObject>

#include <cstddef>
#include <functional>
#include <string>

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTimer;
class QWidget;
class TCaptionTable;

class TPaletteSearch : public QObject {
  Q_OBJECT

 public:
  enum class TOrder { Folders, Use };
  // How many cells use the item's entry, for the order by use.
  using UseOf = std::function<std::size_t(const QListWidgetItem& item)>;

  // Makes its panel as a child of `parent`: the controls one above the other, named `prefix` +
  // "Search", "Source" and "Order" (the panel `prefix` + "SearchPanel").
  TPaletteSearch(QListWidget& list, QWidget* parent, const char* prefix, TCaptionTable& captions,
                 UseOf useOf);
  ~TPaletteSearch() override;
  TPaletteSearch(const TPaletteSearch&) = delete;
  TPaletteSearch& operator=(const TPaletteSearch&) = delete;

  QWidget* Panel() const { return mPanel; }
  QLineEdit* SearchBox() const { return mSearch; }
  QComboBox* SourceBox() const { return mSource; }
  QComboBox* OrderBox() const { return mOrder; }

  // An item of the palette: the bytes the map stores as its data, `place` its place in the
  // folders' order.
  static QListWidgetItem* MakeItem(const std::string& bytes, int place, bool fromUser);

  // The choice of source is offered only where the pack and the user's folder are apart.
  void OfferSources(bool offered);
  // After the palette was filled, or its entries' use may have changed: sorted and filtered as
  // chosen. The current item stays current.
  void Refresh();
  // The use of the entries changed: the order by use follows a little later, once the user
  // pauses, so that the palette does not move under the pointer while painting.
  void UseChanged();

  // What the user chose.
  TNameFilter Filter() const;
  TAssetSource Source() const;
  TOrder Order() const;

 private:
  void Sort();
  void ApplyFilter();

  QListWidget& mList;
  UseOf mUseOf;
  QWidget* mPanel = nullptr;
  QLineEdit* mSearch = nullptr;
  QComboBox* mSource = nullptr;
  QComboBox* mOrder = nullptr;
  QTimer* mResort = nullptr;
};
