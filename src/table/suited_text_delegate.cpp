#include "table/suited_text_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QTextDocument>

namespace {

// The red of the card faces' hearts and diamonds, dark enough to read on a light list.
constexpr QRgb kRed = qRgb(0xC0, 0x10, 0x10);

bool IsRed(const QString& word) {
  return word.endsWith(QChar(u'\u2665')) || word.endsWith(QChar(u'\u2666'));
}

QStyle* StyleOf(const QStyleOptionViewItem& option) {
  return option.widget ? option.widget->style() : QApplication::style();
}

// The words' room in the cell, the same for measuring and for drawing.
QRect TextRoom(const QStyleOptionViewItem& option) {
  return StyleOf(option)->subElementRect(QStyle::SE_ItemViewItemText, &option, option.widget);
}

void Prepare(QTextDocument& document, const QStyleOptionViewItem& option, int width) {
  document.setDocumentMargin(0);
  document.setDefaultFont(option.font);
  document.setDefaultStyleSheet(QStringLiteral("body { color: %1; }").arg(option.palette.color(QPalette::Text).name()));
  document.setHtml(QStringLiteral("<body>") + SuitedTextDelegate::Html(option.text) + QStringLiteral("</body>"));
  document.setTextWidth(width);
}

}  // namespace

QString SuitedTextDelegate::Html(const QString& text) {
  QStringList words;
  for (const QString& word : text.split(QLatin1Char(' '))) {
    const QString escaped = word.toHtmlEscaped();
    words << (IsRed(word) ? QStringLiteral("<span style=\"color: %1\">%2</span>").arg(QColor(kRed).name(), escaped)
                          : escaped);
  }
  return words.join(QLatin1Char(' '));
}

void SuitedTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem cell(option);
  initStyleOption(&cell, index);
  QStyle* style = StyleOf(cell);
  const QRect room = TextRoom(cell);
  QTextDocument document;
  Prepare(document, cell, room.width());
  // The ground and the frame as for any cell, the words drawn here.
  cell.text.clear();
  style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
  painter->save();
  const int top = room.top() + std::max(0, (room.height() - static_cast<int>(document.size().height())) / 2);
  painter->translate(room.left(), top);
  painter->setClipRect(QRect(0, 0, room.width(), room.height()));
  document.drawContents(painter);
  painter->restore();
}

QSize SuitedTextDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem cell(option);
  initStyleOption(&cell, index);
  QTextDocument document;
  Prepare(document, cell, std::max(TextRoom(cell).width(), 1));
  // As high as its lines (the plain text's own wrapping may differ); as wide as plain text.
  const int lines = std::max(static_cast<int>(document.size().height()), QFontMetrics(cell.font).height());
  return {QStyledItemDelegate::sizeHint(option, index).width(), lines + 2};
}
