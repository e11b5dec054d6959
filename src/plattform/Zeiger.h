// The one way in for the pointer. Every control of the game's windows (panels, the board's
// paint box, stones, the selection frame) owns one of these; it takes every mouse event of its
// control, so none reaches a parent's handler by accident (a pointer event belongs to the
// topmost control under the pointer and stops there), and reports it in the terms the game's
// handlers use. Coordinates are relative to the control. A control that is no widget (the
// selection frame) is handed its events by the widget that draws it.
#pragma once

#include <QMouseEvent>
#include <QObject>
#include <QPoint>
#include <QWidget>

namespace tavelo::plattform {

class Zeiger : public QObject {
    Q_OBJECT
public:
    // Becomes a child of `steuerelement` and takes its mouse events from now on; the control's
    // own mouse handlers no longer run.
    explicit Zeiger(QWidget* steuerelement);
    // For a control that is no widget of its own and is handed its events by the widget that
    // draws it (Nehmen).
    Zeiger() = default;

    // Takes one mouse event of the control, `p` relative to it, `drinnen` whether p lies on
    // it; reports it as the signals below say. Presses, releases, double clicks and moves;
    // false for any other event, which is left alone.
    bool Nehmen(QEvent* e, QPoint p, bool drinnen);

signals:
    // A button went down. The second press of a double click reports Doppelklick first (left
    // button only), then comes here like any press.
    void Druck(Qt::MouseButton knopf, QPoint p);
    // A left press and its release, both on this control. The press that completes a double
    // click starts none, so a double click gives press, click, double click and no second click.
    // The modifier keys are those held at the release (click) or the second press.
    void Klick(Qt::KeyboardModifiers tasten);
    void Doppelklick(QPoint p, Qt::KeyboardModifiers tasten);
    // The pointer moved over the control (with a button held: also outside it, Qt's grab).
    void Bewegung(QPoint p);

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    QWidget* steuerelement_ = nullptr;
    bool linksGedrueckt_ = false;  // a left press here that may still become a click
};

// The pointer's event among press, double click, release and move; nullptr for any other.
QMouseEvent* MausEreignis(QEvent* e);

// For a control that hands its pointer events on to what it draws (markers, the frame, tray
// stones): who takes mouse event `m`. The first button down, or a move with no button held,
// goes to `unter(point)`, what lies there, which then holds the pointer; everything else goes to
// the holder, up to the release of the last button, after which it is `niemand` again.
template <class Halter, class Unter>
Halter Weitergeben(const QMouseEvent& m, Halter& halter, Halter niemand, Unter unter) {
    const QEvent::Type art = m.type();
    const bool druck = art == QEvent::MouseButtonPress || art == QEvent::MouseButtonDblClick;
    if ((druck && m.buttons() == m.button()) ||
        (art == QEvent::MouseMove && m.buttons() == Qt::NoButton))
        halter = unter(m.position().toPoint());
    const Halter ziel = halter;
    if (art == QEvent::MouseButtonRelease && m.buttons() == Qt::NoButton) halter = niemand;
    return ziel;
}

}  // namespace tavelo::plattform
