#!/usr/bin/env bash
# pruefen.sh MODUS BAUORDNER QUELLORDNER DESKTOPNAME VERSION BINDIR LIBDIR MODULE_LADEN
# BINDIR and LIBDIR are the build's folders below its prefix. Fails (exit 1) with a message on
# the first thing that is not as it must be.
set -euo pipefail
modus=$1 bau=$2 quelle=$3 name=$4 version=$5 bindir=$6 libdir=$7 module_laden=$8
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

# What an install tree must hold below the prefix P, nothing more, with the programs in BIN,
# the modules in LIB/tavelo-allein, and the man pages' names ending in MAN (".gz" when
# compressed).
erwartet() {
    local p=$1 bin=$2 lib=$3 man=$4
    {
        echo "$p/$bin/tavelo-allein"
        echo "$p/$bin/tavelo-werkzeug"
        echo "$p/$lib/tavelo-allein/tavelo-drucken.so"
        echo "$p/$lib/tavelo-allein/tavelo-statistik.so"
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
        echo "$p/share/man/man6/tavelo-allein.6$man"
        echo "$p/share/man/man6/tavelo-werkzeug.6$man"
    } | sed 's|^/||' | LC_ALL=C sort
}

# The tool of an installed tree, in the tree's folder BIN: its version, and a new task that it
# then checks as valid.
werkzeug_laeuft() {
    local werkzeug=$1/$2/tavelo-werkzeug
    [ "$("$werkzeug" --version)" = "tavelo-werkzeug (Tavelo allein) Version $version" ] ||
        fehler "$werkzeug --version: $("$werkzeug" --version)"
    "$werkzeug" neu --groesse 3 --saat 5 >"$arbeit/neu.tvl" || fehler "$werkzeug neu"
    "$werkzeug" pruefen - <"$arbeit/neu.tvl" | grep -q "gültige Aufgabe, Satz bis 3" ||
        fehler "$werkzeug pruefen: die neue Aufgabe ist nicht gültig"
}

# The modules of an installed tree load as the game loads them: LOADER, built with the tree's
# configuration and copied beside the tree's programs in BIN, must find each in the tree's own
# LIB/tavelo-allein (not the build tree's, not the configured prefix), and each must load and
# do its work.
module_laden() {
    local baum=$1 bin=$2 lib=$3 lader=$4 ausgabe
    cp "$lader" "$baum/$bin/module-laden"
    ausgabe=$("$baum/$bin/module-laden") || fehler "die Module laden nicht: $ausgabe"
    rm "$baum/$bin/module-laden"
    for m in tavelo-statistik tavelo-drucken; do
        grep -qxF "$m $baum/$lib/tavelo-allein/$m.so" <<<"$ausgabe" ||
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
    erwartet "" "$bindir" "$libdir" "" >"$arbeit/soll"
    diff -u "$arbeit/soll" "$arbeit/ist" || fehler "der Installationsbaum weicht ab (oben: soll)"
    for a in "$quelle"/aufgaben/*.TVL; do
        cmp "$a" "$arbeit/baum/share/tavelo-allein/aufgaben/$(basename "$a")" || fehler "$a"
    done
    desktop-file-validate "$arbeit/baum/share/applications/$name.desktop" || fehler "desktop-file-validate"
    for g in 16 22 24 32 48 64 128 256; do
        file "$arbeit/baum/share/icons/hicolor/${g}x$g/apps/$name.png" |
            grep -q "PNG image data, $g x $g," || fehler "Icon $g"
    done
    werkzeug_laeuft "$arbeit/baum" "$bindir"
    module_laden "$arbeit/baum" "$bindir" "$libdir" "$module_laden"
    ;;
Paket)
    # Built by Debian's own rules from a copy of the sources, and checked by lintian there
    # (scripts/paket.sh fails on an error or a warning).
    bash "$quelle/scripts/paket.sh" "$arbeit" || fehler "scripts/paket.sh"
    deb=$(ls "$arbeit"/tavelo-allein_"$version"_*.deb)
    ls "$arbeit"/tavelo-allein-dbgsym_"$version"_*.deb >/dev/null || fehler "kein Paket -dbgsym"
    abh=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $abh"
    # The modules' libraries count too: dpkg-shlibdeps reads them as it reads the programs.
    for p in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6charts6 \
             libqt6printsupport6 fonts-liberation2 fonts-dejavu-core qt6-translations-l10n; do
        tr ',' '\n' <<<"$abh" | sed 's/^ *//; s/ .*//' | grep -qxF "$p" || fehler "Depends nennt $p nicht"
    done
    [ "$(dpkg-deb -f "$deb" Section)" = games ] || fehler "Section"
    # Debian's layout: the programs in /usr/games, the modules below the multiarch folder, the
    # man pages compressed, the changelog and the copyright with the package's documents.
    multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
    dpkg -x "$deb" "$arbeit/wurzel"
    dateien "$arbeit/wurzel" >"$arbeit/ist"
    {
        erwartet /usr games "lib/$multiarch" .gz
        printf '%s\n' usr/share/doc/tavelo-allein/changelog.gz usr/share/doc/tavelo-allein/copyright
    } | LC_ALL=C sort >"$arbeit/soll"
    diff -u "$arbeit/soll" "$arbeit/ist" || fehler "das Paket weicht ab (oben: soll)"
    werkzeug_laeuft "$arbeit/wurzel/usr" games
    # The loader is built in the package's own build folder, so that it looks for the modules
    # where the packaged game does.
    obj=$(ls -d "$arbeit"/tavelo-allein-"$version"/obj-*)
    cmake "$obj" -DBUILD_TESTING=ON -DTAVELO_BENCH=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
        >"$arbeit/lader.log" 2>&1 && cmake --build "$obj" --target module-laden >>"$arbeit/lader.log" 2>&1 ||
        { cat "$arbeit/lader.log"; fehler "der Lader baut nicht im Bauordner des Pakets"; }
    module_laden "$arbeit/wurzel/usr" games "lib/$multiarch" "$obj/bin/module-laden"
    # The gate can fail: the same package with a maintainer field that names no address.
    dpkg-deb -R "$deb" "$arbeit/kaputt"
    sed -i 's/^Maintainer: .*/Maintainer: Das Tavelo-Team/' "$arbeit/kaputt/DEBIAN/control"
    dpkg-deb -b "$arbeit/kaputt" "$arbeit/kaputt.deb" >/dev/null
    if lintian --fail-on error,warning "$arbeit/kaputt.deb" >"$arbeit/kaputt.log" 2>&1; then
        fehler "lintian --fail-on error,warning lässt eine fehlerhafte Kontaktangabe durch"
    fi
    grep -q "malformed-contact" "$arbeit/kaputt.log" || fehler "lintian: $(cat "$arbeit/kaputt.log")"
    ;;
*)
    fehler "unbekannter Modus $modus"
    ;;
esac
echo "$modus: in Ordnung"
