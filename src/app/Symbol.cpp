/*
 * Answers icon requests from a map of edge length to file, whose order lets one lookup find the
 * fitting entry. Painting goes through pixmap(), which decodes that entry's file once and keeps
 * the result for later calls. Size queries work from the map's keys alone and open no file.
 */
#include "Symbol.h"

#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <utility>

SymbolDateien::SymbolDateien(std::map<int, QString> dateien) : dateien_(std::move(dateien)) {}

std::map<int, QString>::const_iterator SymbolDateien::Passend(const QSize& groesse) const {
    // The longer side decides: with files of 16 and 48, a request for 20 x 32 takes 48, and one
    // for 64 x 64 falls back to 48.
    const auto it = dateien_.lower_bound(std::max(groesse.width(), groesse.height()));
    return it != dateien_.end() ? it : std::prev(dateien_.end());
}

QPixmap SymbolDateien::pixmap(const QSize& groesse, QIcon::Mode, QIcon::State) {
    if (dateien_.empty() || groesse.isEmpty()) return {};
    const auto [kante, datei] = *Passend(groesse);
    auto gefunden = gelesen_.find(kante);
    if (gefunden == gelesen_.end()) {
        QImageReader leser(datei);
        gefunden = gelesen_.emplace(kante, QPixmap::fromImageReader(&leser)).first;
    }
    const QPixmap& bild = gefunden->second;
    if (bild.isNull() || (bild.width() <= groesse.width() && bild.height() <= groesse.height()))
        return bild;
    return bild.scaled(groesse, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void SymbolDateien::paint(QPainter* maler, const QRect& box, QIcon::Mode modus,
                          QIcon::State zustand) {
    const qreal dpr = maler->device() ? maler->device()->devicePixelRatioF() : 1.0;
    // The box is in logical units, the pictures in pixels: at ratio 2, a 16 x 16 box asks for 32 x
    // 32.
    QPixmap bild = pixmap(box.size() * dpr, modus, zustand);
    if (bild.isNull()) return;
    // Set on the local copy, so the cached pixmap keeps its own ratio.
    bild.setDevicePixelRatio(dpr);
    const QSize logisch = bild.deviceIndependentSize().toSize();
    const QRect ziel(box.x() + (box.width() - logisch.width()) / 2,
                     box.y() + (box.height() - logisch.height()) / 2, logisch.width(),
                     logisch.height());
    maler->drawPixmap(ziel, bild);
}

QSize SymbolDateien::actualSize(const QSize& groesse, QIcon::Mode, QIcon::State) {
    if (dateien_.empty() || groesse.isEmpty()) return {};
    const int kante = Passend(groesse)->first;
    // Bounded because pixmap() shrinks but never enlarges.
    return QSize(kante, kante).boundedTo(groesse);
}

QList<QSize> SymbolDateien::availableSizes(QIcon::Mode, QIcon::State) {
    QList<QSize> groessen;
    for (const auto& [kante, datei] : dateien_) groessen.push_back(QSize(kante, kante));
    return groessen;
}

QIconEngine* SymbolDateien::clone() const { return new SymbolDateien(*this); }

QString SymbolDateien::key() const { return QStringLiteral("SymbolDateien"); }

bool SymbolDateien::isNull() { return dateien_.empty(); }
