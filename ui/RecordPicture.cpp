/*
 * Paints a tiny form into a pixmap, back to front at fixed pixel positions: background, frame and
 * title bar, then DrawField and DrawButton on top. Both helpers set their own pen and brush, so
 * they don't depend on what was drawn before.
 */
#include "ui/RecordPicture.h"

#include <QPainter>

namespace scribant::ui {

namespace {

constexpr QSize kPictureSize(100, 98);

void DrawField(QPainter& painter, int top)
{
    painter.setPen(QColor(0x40, 0x40, 0x40));
    painter.setBrush(QColor(0x40, 0x40, 0x40));
    painter.drawRect(8, top + 3, 20, 2);  // the label, as a short bar of text
    painter.setPen(QColor(0x7A, 0x7A, 0x7A));
    painter.setBrush(Qt::white);
    // The one-pixel outline adds a row and a column to the given size: for top 22 the edit covers
    // rows 22 to 31.
    painter.drawRect(34, top, 58, 9);  // the edit
}

void DrawButton(QPainter& painter, int left)
{
    painter.setPen(QColor(0x55, 0x55, 0x55));
    painter.setBrush(QColor(0xE4, 0xE4, 0xE4));
    painter.drawRect(left, 79, 30, 11);
    painter.setPen(QColor(0x20, 0x20, 0x20));
    painter.drawLine(left + 9, 84, left + 21, 84);
}

}  // namespace

QPixmap RecordPicture()
{
    QPixmap picture(kPictureSize);
    picture.fill(QColor(0xD4, 0xD0, 0xC8));
    QPainter painter(&picture);
    painter.setPen(QColor(0x40, 0x40, 0x40));
    painter.setBrush(Qt::NoBrush);
    // Less one, or the right and bottom edges would fall on column 100 and row 98, outside the
    // picture.
    painter.drawRect(0, 0, kPictureSize.width() - 1, kPictureSize.height() - 1);
    painter.fillRect(1, 1, kPictureSize.width() - 2, 12, QColor(0x0A, 0x24, 0x6A));
    painter.fillRect(86, 3, 9, 8, QColor(0xD4, 0xD0, 0xC8));  // the close box
    painter.setPen(Qt::white);
    painter.drawLine(5, 7, 40, 7);  // the caption
    for (int top : {22, 38, 54}) DrawField(painter, top);
    DrawButton(painter, 18);
    DrawButton(painter, 56);
    return picture;
}

}  // namespace scribant::ui
