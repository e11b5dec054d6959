// The main window's central widget: the client area at its top and, while the hint shows, the
// hint's strip below it, as wide as the window. It places both itself (no layout): showing the
// strip grows the window by the strip's height, so the client area keeps its size and nothing
// of the board or the tray is covered; hiding it shrinks the window back. A maximised or
// full-screen window cannot grow: there the client area gives up the strip's height instead.
#pragma once

#include <QWidget>

#include <functional>

class TMitte : public QWidget {
public:
    // `breite` is called when the strip's width must follow the window's (its text wraps
    // anew); it returns the strip's new height.
    TMitte(QWidget* fenster, std::function<int(int breite)> breite);

    // The two children, set once after they are made.
    void Setzen(QWidget* klient, QWidget* leiste);

    // The strip was filled for the window's width and is `hoehe` high now: shown below the
    // client area, the window grown by what it took more than before.
    void LeisteZeigen(int hoehe);
    void LeisteWeg();
    int LeistenHoehe() const { return leiste_ && !leiste_->isHidden() ? leiste_->height() : 0; }

    // The smallest size the client area asks for, and the strip below it: a hint, as the
    // client area's own is.
    QSize minimumSizeHint() const override;
    // The window's layout asks for the smallest size again.
    void Mindestens() { updateGeometry(); }

protected:
    void resizeEvent(QResizeEvent*) override { Anordnen(); }
    bool event(QEvent* e) override;

private:
    void Anpassen(int um);
    void Anordnen();

    std::function<int(int)> breite_;
    QWidget* klient_ = nullptr;
    QWidget* leiste_ = nullptr;
    int gewachsen_ = 0;  // what the window grew by for the strip; 0: it did not
};
