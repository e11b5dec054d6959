#!/usr/bin/env bash
# pruefen.sh MODUS BAUORDNER QUELLORDNER PRAEFIX DESKTOPNAME VERSION LIBDIR MODULE_LADEN
# Fails (exit 1) with a message on the first thing that is not as it must be.
set -euo pipefail
modus=$1 bau=$2 quelle=$3 praefix=$4 name=$5 version=$6 libdir=$7 module_laden=$8
arbeit=$bau/installation-pruefung/$modus
rm -rf "$arbeit" && mkdir -p "$arbeit"

fehler() { echo "FEHLER: $*" >&2; exit 1; }

# Every line of the man page's warnings counts; the rendered text must be there too.
handbuch() {
    local seite=$1 titel=$2 text warnungen
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$seite" 2>"$arbeit/warnungen")
    warnungen=$(cat "$arbeit/warnungen")
    [ -z "$warnungen" ] || fehler "man -l $seite warnt: $warnungen"
    grep -qF "$titel" <<<"$text" || fehler "$seite zeigt nicht \"$titel\""
}

# The files of a tree below its root, sorted, one a line.
dateien() { (cd "$1" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort); }

# What the install tree must hold below the prefix, nothing more.
erwartet() {
    local p=$1
    {
        echo "$p/bin/tavelo-allein"
        echo "$p/bin/tavelo-werkzeug"
        echo "$p/$libdir/tavelo-allein/tavelo-drucken.so"
        echo "$p/$libdir/tavelo-allein/tavelo-statistik.so"
        for a in EINS ZWEI DREI VIER FUENF SECHS SIEBEN ACHT NEUN; do
            echo "$p/share/tavelo-allein/aufgaben/$a.TVL"
        done
        echo "$p/share/tavelo-allein/screenshot.png"
        echo "$p/share/applications/$name.desktop"
        echo "$p/share/metainfo/$name.metainfo.xml"
        echo "$p/share/mime/packages/tavelo-allein.xml"
        echo "$p/share/icons/hicolor/scalable/apps/$name.svg"
        for g in 16 22 24 32 48 64 128 256; do
            echo "$p/share/icons/hicolor/${g}x$g/apps/$name.png"
        done
        echo "$p/share/man/man6/tavelo-allein.6"
        echo "$p/share/man/man6/tavelo-werkzeug.6"
    } | sed 's|^/||' | LC_ALL=C sort
}

# The tool from an installed tree: its version, and a new task that it then checks as valid.
werkzeug_laeuft() {
    local werkzeug=$1/bin/tavelo-werkzeug
    [ "$("$werkzeug" --version)" = "tavelo-werkzeug (Tavelo allein) Version $version" ] ||
        fehler "$werkzeug --version: $("$werkzeug" --version)"
    "$werkzeug" neu --groesse 3 --saat 5 >"$arbeit/neu.tvl" || fehler "$werkzeug neu"
    "$werkzeug" pruefen - <"$arbeit/neu.tvl" | grep -q "gültige Aufgabe, Satz bis 3" ||
        fehler "$werkzeug pruefen: die neue Aufgabe ist nicht gültig"
}

# The modules of an installed tree load as the game loads them: the loader, copied beside the
# tree's programs, must find each in that tree's own folder (not the build tree's, not the
# configured prefix), and each must load and do its work.
module_laden() {
    local baum=$1 ausgabe
    cp "$module_laden" "$baum/bin/module-laden"
    ausgabe=$("$baum/bin/module-laden") || fehler "die Module laden nicht: $ausgabe"
    rm "$baum/bin/module-laden"
    for m in tavelo-statistik tavelo-drucken; do
        grep -qxF "$m $baum/$libdir/tavelo-allein/$m.so" <<<"$ausgabe" ||
            fehler "$m nicht aus dem Baum geladen: $ausgabe"
    done
}

case $modus in
Validatoren)
    desktop-file-validate "$quelle/daten/$name.desktop" || fehler "desktop-file-validate"
    for m in "$bau/daten/$name.metainfo.xml" "$bau/daten/mit-bildschirmfoto/$name.metainfo.xml"; do
        appstreamcli validate --no-net "$m" || fehler "appstreamcli validate $m"
    done
    grep -qF "<image>https://tavelo.invalid/screenshot.png</image>" \
        "$bau/daten/mit-bildschirmfoto/$name.metainfo.xml" || fehler "metainfo ohne Bildschirmfoto"
    # The file type is read by shared-mime-info's own tool, which refuses a broken package
    # file, and both spellings of the extension map to it.
    mkdir -p "$arbeit/mime/packages"
    cp "$quelle/daten/tavelo-allein.xml" "$arbeit/mime/packages/"
    XDG_DATA_DIRS=$arbeit update-mime-database "$arbeit/mime" 2>&1 | tee "$arbeit/mime.log"
    [ ! -s "$arbeit/mime.log" ] || fehler "update-mime-database meldet etwas"
    grep -qx '50:application/x-tavelo-aufgabe:\*\.tvl' "$arbeit/mime/globs2" || fehler "*.tvl"
    grep -qx '50:application/x-tavelo-aufgabe:\*\.TVL:cs' "$arbeit/mime/globs2" || fehler "*.TVL"
    grep -qx 'MimeType=application/x-tavelo-aufgabe;' "$quelle/daten/$name.desktop" ||
        fehler "der Menüeintrag öffnet den Dateityp nicht"
    ;;
Handbuch)
    handbuch "$bau/daten/man/tavelo-allein.6" "tavelo-allein - Legespiel mit Dominosteinen"
    handbuch "$bau/daten/man/tavelo-werkzeug.6" "tavelo-werkzeug - Tavelo-Dateien erzeugen"
    # The check must be able to fail: an unknown request is a warning.
    { cat "$bau/daten/man/tavelo-werkzeug.6"; echo ".kaputt"; } >"$arbeit/kaputt.6"
    if (handbuch "$arbeit/kaputt.6" "tavelo-werkzeug" 2>/dev/null); then
        fehler "man --warnings meldet eine unbekannte Anweisung nicht"
    fi
    ;;
Installationsbaum)
    cmake --install "$bau" --prefix "$arbeit/baum" >/dev/null
    dateien "$arbeit/baum" >"$arbeit/ist"
    erwartet "" >"$arbeit/soll"
    diff -u "$arbeit/soll" "$arbeit/ist" || fehler "der Installationsbaum weicht ab (oben: soll)"
    for a in "$quelle"/aufgaben/*.TVL; do
        cmp "$a" "$arbeit/baum/share/tavelo-allein/aufgaben/$(basename "$a")" || fehler "$a"
    done
    desktop-file-validate "$arbeit/baum/share/applications/$name.desktop" || fehler "desktop-file-validate"
    for g in 16 22 24 32 48 64 128 256; do
        file "$arbeit/baum/share/icons/hicolor/${g}x$g/apps/$name.png" |
            grep -q "PNG image data, $g x $g," || fehler "Icon $g"
    done
    werkzeug_laeuft "$arbeit/baum"
    module_laden "$arbeit/baum"
    ;;
Paket)
    (cd "$bau" && cpack -G DEB -B "$arbeit/cpack" >"$arbeit/cpack.log") ||
        { cat "$arbeit/cpack.log"; fehler "cpack -G DEB"; }
    deb=$(ls "$arbeit"/cpack/tavelo-allein_"$version"_*.deb)
    abh=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $abh"
    # The modules' libraries count too: dpkg-shlibdeps reads them as it reads the programs.
    for p in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6charts6 \
             libqt6printsupport6 fonts-liberation2 fonts-dejavu-core qt6-translations-l10n; do
        tr ',' '\n' <<<"$abh" | sed 's/^ *//; s/ .*//' | grep -qxF "$p" || fehler "Depends nennt $p nicht"
    done
    [ "$(dpkg-deb -f "$deb" Section)" = games ] || fehler "Section"
    dpkg -x "$deb" "$arbeit/wurzel"
    dateien "$arbeit/wurzel" >"$arbeit/ist"
    erwartet "$praefix" >"$arbeit/soll"
    diff -u "$arbeit/soll" "$arbeit/ist" || fehler "das Paket weicht ab (oben: soll)"
    werkzeug_laeuft "$arbeit/wurzel$praefix"
    module_laden "$arbeit/wurzel$praefix"
    ;;
*)
    fehler "unbekannter Modus $modus"
    ;;
esac
echo "$modus: in Ordnung"
