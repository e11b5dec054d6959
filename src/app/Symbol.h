// The window icon from picture files of fixed sizes, each file decoded only when a size it
// serves is first asked for: a window system that asks for one size reads one file, one that
// asks for none (the offscreen platform) reads none.
#pragma once

#include <QIconEngine>
#include <QPixmap>
#include <QString>

#include <map>

class SymbolDateien : public QIconEngine {
public:
    // `dateien`: edge length in pixels to the file of a square picture of that size.
    explicit SymbolDateien(std::map<int, QString> dateien);

    // The picture of the smallest size at least as large as `groesse` (the largest when none
    // is), scaled down to fit `groesse` when it is larger; the same for every mode and state.
    QPixmap pixmap(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override;
    void paint(QPainter* maler, const QRect& box, QIcon::Mode modus, QIcon::State zustand) override;
    QSize actualSize(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override;
    // The sizes of the files, without reading any.
    QList<QSize> availableSizes(QIcon::Mode modus, QIcon::State zustand) override;
    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    // The entry serving `groesse`; dateien_ must not be empty.
    std::map<int, QString>::const_iterator Passend(const QSize& groesse) const;

    std::map<int, QString> dateien_;
    std::map<int, QPixmap> gelesen_;  // by edge length; a file that fails stays a null pixmap
};
