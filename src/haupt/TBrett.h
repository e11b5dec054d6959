// The board's paint box: olive cells with the inner grid lines, read from the game it is given.
// The top pixel row and the left pixel column stay unpainted, so the board frame shows there.
#pragma once

#include <QPointer>

#include <vector>

#include "Flaeche.h"
#include "Spiel.h"

class TMarke;

class TBrett : public TFlaeche {
public:
    // `spiel` must outlive the paint box; it is only read.
    TBrett(QWidget* eltern, const tavelo::Spiel& spiel);

    // All but the top row and the left column, which the board frame shows.
    QRect Deckend() const override { return rect().adjusted(1, 1, 0, 0); }

protected:
    void Malen(QPainter& maler) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void FeldPaint(QPainter& maler);
    // The number markers among the board frame's children.
    const std::vector<QPointer<TMarke>>& Marken();

    const tavelo::Spiel& spiel_;
    std::vector<QPointer<TMarke>> marken_;
    bool markenGueltig_ = false;
};
