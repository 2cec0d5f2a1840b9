// Draws a list cell of cards ("10♥ 10♠ J♣") with the hearts and diamonds in
// red, as the cards show them, wrapped to the column's width. The cell's text
// stays plain for everything else that reads it.
#pragma once

#include <QStyledItemDelegate>

class SuitedTextDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  // The cell's words as rich text: each word ending in ♥ or ♦ in red.
  static QString Html(const QString& text);
};
