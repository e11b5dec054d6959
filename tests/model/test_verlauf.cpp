// Undo and redo: what each step does to the board, the frame and AnzRueck, and when the
// history is cleared or rests.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Handbretter.h"
#include "Stapel.h"
#include "Verlauf.h"

using namespace tavelo;
using namespace tavelo::test;

namespace {

enum Aktion { Lege, Schieben, Nimm, Undo, Redo };

// Set size 1 (Handbretter.h): column 0 holds 1, column 1 holds 0.
Zug Tun(Handbrett& b, Aktion was, Paar stein, Zelle p, bool w) {
    switch (was) {
        case Lege: b.AuswahlBild(p, w); return Legen(b.s, b.a, b.v);
        case Schieben: b.AuswahlBild(p, w); return Verschieben(b.s, b.a, b.v);
        case Nimm: return Zuruecknehmen(b.s, b.a, b.s.Stein(stein.a, stein.b), b.v);
        case Undo: return Rueckgaengig(b.s, b.a, b.v);
        case Redo: return Wiederherstellen(b.s, b.a, b.v);
    }
    return {};
}

}  // namespace

TEST(Verlauf, UndoAndRedoWithCounters) {
    struct Schritt {
        const char* name;
        Aktion was;
        Paar stein;  // for the player's own actions
        Zelle p;
        bool w;
        ZugArt art;  // what the window is told happened
        const char* bild;
        int rueck;
        bool rahmen;  // frame shown afterwards (on the cells a stone left)
    };
    const Schritt schritte[] = {
        {"lege 01", Lege, {0, 1}, {0, 0}, true, ZugArt::Gelegt, "01 01|.. ..|.. ..", 0, false},
        {"schiebe 01",
         Schieben,
         {0, 1},
         {0, 2},
         true,
         ZugArt::Verschoben,
         ".. ..|.. ..|01 01",
         1,
         false},
        {"lege 00", Lege, {0, 0}, {1, 0}, false, ZugArt::Gelegt, ".. 00|.. 00|01 01", 1, false},
        {"nimm 00", Nimm, {0, 0}, {}, false, ZugArt::Zurueck, ".. ..|.. ..|01 01", 2, true},
        {"undo: 00 wieder gelegt",
         Undo,
         {},
         {},
         false,
         ZugArt::Gelegt,
         ".. 00|.. 00|01 01",
         2,
         false},
        {"undo: 00 zurueck", Undo, {}, {}, false, ZugArt::Zurueck, ".. ..|.. ..|01 01", 3, true},
        {"undo: 01 zurueckgeschoben",
         Undo,
         {},
         {},
         false,
         ZugArt::Verschoben,
         "01 01|.. ..|.. ..",
         4,
         false},
        {"undo: 01 zurueck", Undo, {}, {}, false, ZugArt::Zurueck, ".. ..|.. ..|.. ..", 5, true},
        {"undo am Anfang", Undo, {}, {}, false, ZugArt::Keiner, ".. ..|.. ..|.. ..", 5, true},
        {"redo: 01 gelegt", Redo, {}, {}, false, ZugArt::Gelegt, "01 01|.. ..|.. ..", 5, false},
        {"redo: 01 geschoben",
         Redo,
         {},
         {},
         false,
         ZugArt::Verschoben,
         ".. ..|.. ..|01 01",
         6,
         false},
        {"redo: 00 gelegt", Redo, {}, {}, false, ZugArt::Gelegt, ".. 00|.. 00|01 01", 6, false},
        {"redo: 00 zurueck", Redo, {}, {}, false, ZugArt::Zurueck, ".. ..|.. ..|01 01", 7, true},
        {"redo am Ende", Redo, {}, {}, false, ZugArt::Keiner, ".. ..|.. ..|01 01", 7, true},
        {"undo: 00 wieder gelegt",
         Undo,
         {},
         {},
         false,
         ZugArt::Gelegt,
         ".. 00|.. 00|01 01",
         7,
         false},
        // A new action drops what was undone: the return of 00 can no longer be redone.
        {"lege 11: geloest",
         Lege,
         {1, 1},
         {0, 0},
         false,
         ZugArt::Gelegt,
         "11 00|11 00|01 01",
         7,
         false},
        {"undo nach dem Loesen",
         Undo,
         {},
         {},
         false,
         ZugArt::Keiner,
         "11 00|11 00|01 01",
         7,
         false},
        {"redo nach dem Loesen",
         Redo,
         {},
         {},
         false,
         ZugArt::Keiner,
         "11 00|11 00|01 01",
         7,
         false},
    };
    Handbrett b(1);
    for (const Schritt& st : schritte) {
        SCOPED_TRACE(st.name);
        const Zug z = Tun(b, st.was, st.stein, st.p, st.w);
        EXPECT_EQ(z.Art, st.art);
        EXPECT_EQ(b.Bild(), st.bild);
        EXPECT_EQ(b.s.AnzRueck, st.rueck);
        EXPECT_EQ(b.a.Sichtbar, st.rahmen);
        EXPECT_EQ(z.Auswahl.Sichtbar, b.a.Sichtbar);
        if (z.Art == ZugArt::Zurueck) {
            // Shown where the stone lay, in its orientation, as after a right click.
            const Zelle q = ZweiteZelle(b.a.FeldPos, b.a.Waagrecht);
            EXPECT_TRUE(z.Auswahl.Versetzt);
            EXPECT_EQ(b.s.Belegung[b.a.FeldPos.x][b.a.FeldPos.y], nullptr);
            EXPECT_EQ(b.s.Belegung[q.x][q.y], nullptr);
        }
    }
    EXPECT_TRUE(b.s.Fertig);
    EXPECT_EQ(b.v.Stand(), 4u);
    EXPECT_EQ(b.v.Eintraege().size(), 4u) << "the undone return was dropped";
}

// An undo goes through the same data moves and stacking walks as the action it stands for:
// its Zug equals the one the player's own action gives on an identical board.
TEST(Verlauf, StepReturnsTheMoveOfTheMatchingAction) {
    auto gleich = [](const Zug& x, const Zug& y) {
        return x.Art == y.Art && x.Stein == y.Stein && x.Geloest == y.Geloest &&
               std::equal(x.Stapel.begin(), x.Stapel.end(), y.Stapel.begin(), y.Stapel.end()) &&
               x.Auswahl.Sichtbar == y.Auswahl.Sichtbar && x.Auswahl.FeldPos == y.Auswahl.FeldPos &&
               x.Auswahl.Waagrecht == y.Auswahl.Waagrecht;
    };
    // Set size 2: 2-2 upright on (0, 1), 0-0 on (0, 0)-(1, 0), 1-1 upright on (2, 0), laid in
    // this order on two identical boards.
    Handbrett mit(2), ohne(2);
    for (Handbrett* b : {&mit, &ohne}) {
        b->AuswahlBild({0, 1}, false);
        ASSERT_EQ(Legen(b->s, b->a, b->v).Art, ZugArt::Gelegt);
        b->AuswahlBild({0, 0}, true);
        ASSERT_EQ(Legen(b->s, b->a, b->v).Art, ZugArt::Gelegt);
        b->AuswahlBild({2, 0}, false);
        ASSERT_EQ(Legen(b->s, b->a, b->v).Art, ZugArt::Gelegt);
    }
    // Undo of the lay of 1-1 against a right click on it.
    Zug z1 = Rueckgaengig(mit.s, mit.a, mit.v);
    Zug z2 = intern::Zuruecknehmen(ohne.s, ohne.a, ohne.s.Stein(1, 1));
    EXPECT_TRUE(gleich(z1, z2));
    EXPECT_EQ(z1.Stapel.steine[0], (Paar{1, 1})) << "the tray restacked from its slot";
    // Redo of it against laying it again with the frame on its cells.
    z1 = Wiederherstellen(mit.s, mit.a, mit.v);
    ohne.AuswahlBild({2, 0}, false);
    z2 = intern::Legen(ohne.s, ohne.a);
    EXPECT_TRUE(gleich(z1, z2));
    EXPECT_GE(z1.Stapel.anzahl, 2) << "the board restacked from the stone's anchor";
    EXPECT_EQ(Bild(mit.s), Bild(ohne.s));
    EXPECT_EQ(mit.s.AnzRueck, ohne.s.AnzRueck);
}

TEST(Verlauf, ClearingLockingAndANewAction) {
    Handbrett b(1);
    EXPECT_FALSE(b.v.KannRueckgaengig(b.s));
    Tun(b, Lege, {}, {0, 0}, true);
    Tun(b, Lege, {}, {1, 1}, false);
    ASSERT_EQ(b.Bild(), "01 01|.. 00|.. 00");
    EXPECT_TRUE(b.v.KannRueckgaengig(b.s));

    // Ignored actions record nothing.
    Tun(b, Lege, {}, {0, 1}, true);   // 0-1 lies elsewhere
    Tun(b, Nimm, {1, 1}, {}, false);  // in the tray
    EXPECT_EQ(b.v.Stand(), 2u);

    // Undo and a new action: redo is gone.
    Tun(b, Undo, {}, {}, false);
    EXPECT_TRUE(b.v.KannWiederherstellen(b.s));
    Tun(b, Nimm, {0, 1}, {}, false);
    EXPECT_FALSE(b.v.KannWiederherstellen(b.s));
    EXPECT_EQ(Tun(b, Redo, {}, {}, false).Art, ZugArt::Keiner);
    EXPECT_EQ(b.Bild(), ".. ..|.. ..|.. ..");

    // "Lösung zeigen" locks undo and redo without losing the history.
    Tun(b, Undo, {}, {}, false);
    ASSERT_EQ(b.Bild(), "01 01|.. ..|.. ..");
    b.s.Fertig = true;
    EXPECT_FALSE(b.v.KannRueckgaengig(b.s));
    EXPECT_EQ(Tun(b, Undo, {}, {}, false).Art, ZugArt::Keiner);
    EXPECT_EQ(Tun(b, Redo, {}, {}, false).Art, ZugArt::Keiner);
    EXPECT_EQ(b.Bild(), "01 01|.. ..|.. ..");
    EXPECT_EQ(b.v.Stand(), 1u);
    b.s.Fertig = false;

    b.v.Leeren();
    EXPECT_FALSE(b.v.KannRueckgaengig(b.s) || b.v.KannWiederherstellen(b.s));
    EXPECT_EQ(Tun(b, Undo, {}, {}, false).Art, ZugArt::Keiner);
    EXPECT_EQ(b.Bild(), "01 01|.. ..|.. ..");
}

// The window must clear the history at every task start, load and "Holen". Should a board
// change slip past it, no step may lay a stone onto covered cells or onto numbers that do not
// name it: the entry is refused and the history dropped.
TEST(Verlauf, HistoryThatNoLongerFitsTheBoardIsDropped) {
    struct Fall {
        const char* name;
        bool rueckgaengig;  // else: undo first, then the redo is the step tried
        void (*aendern)(Handbrett&);
    };
    const Fall faelle[] = {
        {"Stein wieder im Vorrat", true,
         [](Handbrett& b) { InDenVorratSetzen(b.s.Stein(0, 1), b.s.Belegung); }},
        {"Stein anderswo", true,
         [](Handbrett& b) { AufsFeldSetzen(b.s.Stein(0, 1), 0, 2, true, b.s.Belegung); }},
        {"Ziel bedeckt", false,
         [](Handbrett& b) {
             b.Decken({1, 0});
         }},
        {"Zahlen nennen einen anderen Stein", false, [](Handbrett& b) { b.s.Zahlen[0][0] = 0; }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Handbrett b(1);
        Tun(b, Lege, {}, {0, 0}, true);
        if (!f.rueckgaengig) Tun(b, Undo, {}, {}, false);
        f.aendern(b);
        const std::string vorher = b.Bild();
        const int rueck = b.s.AnzRueck;
        const AuswahlDaten rahmen = b.a;
        const Zug z = Tun(b, f.rueckgaengig ? Undo : Redo, {}, {}, false);
        EXPECT_EQ(z.Art, ZugArt::Keiner);
        EXPECT_EQ(b.Bild(), vorher);
        EXPECT_EQ(b.s.AnzRueck, rueck);
        EXPECT_TRUE(b.a.FeldPos == rahmen.FeldPos && b.a.Waagrecht == rahmen.Waagrecht &&
                    b.a.Sichtbar == rahmen.Sichtbar);
        EXPECT_EQ(b.v.Eintraege().size(), 0u);
    }
}
