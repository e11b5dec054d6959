// The one function of the module tavelo-statistik (StatistikAnsicht.h).
#include <type_traits>

#include "TStatistikFenster.h"

extern "C" Q_DECL_EXPORT StatistikAnsicht* TaveloStatistikFenster(tavelo::Statistik& statistik,
                                                                  QWidget* parent) {
    return new TStatistikFenster(statistik, parent);
}

// The type the game calls it through.
static_assert(std::is_same_v<decltype(&TaveloStatistikFenster), StatistikFensterNeu>);
