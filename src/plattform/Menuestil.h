// Menu items with a plain check mark: a check mark beside the chosen item of a
// submenu, and nothing at all beside the others (Qt's styles put an empty box there, or a
// radio dot for items of an exclusive group).
#pragma once

#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace tavelo::plattform {

class HakenMenues : public QProxyStyle {
public:
    HakenMenues() = default;

    // What a menu item's option becomes: unchecked items lose their indicator (the column
    // stays, so the captions keep their place), checked ones get a plain check mark.
    static void Haken(QStyleOptionMenuItem& option);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* maler,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace tavelo::plattform
