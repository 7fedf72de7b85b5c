#pragma once
// What a scroll bar says about its value, as a student meets it: the
// tooltip beside the thumb while the thumb is held in a drag or after a
// key step, and the text a screen reader hears as the bar's value.

#include "forms/scrollbar.h"

#include <QAccessible>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolTip>
#include <QtTest>

namespace barvalues {

// How a row of a test moves a bar: a drag of its thumb to a value, or one
// press of a key.
struct Move
{
    int dragTo = -1;
    Qt::Key key = Qt::Key_unknown;
};
inline Move drag(int value)
{
    return {.dragTo = value};
}
inline Move press(Qt::Key key)
{
    return {.key = key};
}

// The bar's value as a screen reader hears it.
inline QString spokenValue(const forms::ScrollBar *bar)
{
    QAccessibleInterface *announced = QAccessible::queryAccessibleInterface(bar->bar());
    return announced ? announced->text(QAccessible::Value) : QString();
}

// The bar shows text beside its thumb, and a screen reader hears it.
inline void verifySays(const forms::ScrollBar *bar, const QString &text)
{
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), text);
    QCOMPARE(spokenValue(bar), text);
}

inline void sendMouse(QScrollBar *bar, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), bar->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, {});
    QApplication::sendEvent(bar, &event);
}

// Grabs the thumb and drags it to value; runs whileHeld with the mouse
// button still down (a release hides any tooltip), then lets go.
template <typename Check>
void dragThumbTo(forms::ScrollBar *bar, int value, Check whileHeld)
{
    QScrollBar *q = bar->bar();
    QStyleOptionSlider option;
    option.initFrom(q);
    option.orientation = q->orientation();
    option.minimum = q->minimum();
    option.maximum = q->maximum();
    option.sliderPosition = q->sliderPosition();
    option.pageStep = q->pageStep();
    const QRect groove = q->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, q);
    const QRect thumb = q->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, q);
    const bool horizontal = q->orientation() == Qt::Horizontal;
    const int span = horizontal ? groove.width() - thumb.width() : groove.height() - thumb.height();
    // The Qt bar holds negated values when Min exceeds Max.
    const int target = bar->Min() > bar->Max() ? -value : value;
    const int pixels = QStyle::sliderPositionFromValue(q->minimum(), q->maximum(), target, span)
        - QStyle::sliderPositionFromValue(q->minimum(), q->maximum(), q->sliderPosition(), span);
    const QPoint grab = thumb.center();
    const QPoint to = grab + (horizontal ? QPoint(pixels, 0) : QPoint(0, pixels));
    sendMouse(q, QEvent::MouseButtonPress, grab, Qt::LeftButton);
    QVERIFY(q->isSliderDown());
    sendMouse(q, QEvent::MouseMove, to, Qt::LeftButton);
    // A pixel of a long range spans several values: land exactly, the
    // thumb still held.
    if (q->sliderPosition() != target)
        q->setSliderPosition(target);
    QCOMPARE(bar->Value(), value);
    whileHeld();
    sendMouse(q, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// Moves the bar as a student does and runs check while its tooltip
// shows: with the thumb still held, or after the key. Any tip shown
// before is gone first, so the one checked is the move's own.
template <typename Check>
void moveAsUser(forms::ScrollBar *bar, Move move, Check check)
{
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    if (move.dragTo >= 0) {
        dragThumbTo(bar, move.dragTo, check);
        return;
    }
    bar->bar()->setFocus();
    QTest::keyClick(bar->bar(), move.key);
    check();
}

} // namespace barvalues

Q_DECLARE_METATYPE(barvalues::Move)
