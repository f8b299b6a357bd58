#!/usr/bin/python3
"""Automatic scanning that stops after one pass without a selection, on a compose screen at one
step a second, followed as a screen reader follows it: once the highlight has gone round the two
cards, the sign that the scanning has stopped is reported as focused, and nothing moves; Space
sets it going again from the card it stopped on, without selecting, and after one more pass it
stops again. Run inside a D-Bus session with the accessibility bus started, on an X display."""

import subprocess
import sys

from gi.repository import GLib

import ascolto

ATTESA_MS = 60000
QUIETE_MS = 2500
SEGNO = "La scansione è ferma: premi il sensore per ricominciare."

errori = []
ciclo = GLib.MainLoop()
passo = 0


def avanza():
    global passo
    nomi = fuochi.nomi()
    if passo == 0:
        # From the first card, as the screen opens, round to it again; then the sign.
        if nomi[-3:] != ["Il cane", "abbaia", SEGNO] or nomi.count(SEGNO) != 1:
            errori.append("prima fermata: %r" % nomi[-8:])
            ciclo.quit()
            return
    else:
        # Space: the card again, no choice, one pass, the sign.
        if nomi != ["abbaia", "Il cane", "abbaia", SEGNO]:
            errori.append("dopo lo spazio: %r" % nomi[:8])
        ciclo.quit()
        return
    passo += 1
    fuochi.oggetti.clear()
    subprocess.run(["xdotool", "key", "space"], check=True)


def scaduto():
    errori.append("tempo scaduto al passo %d: %r" % (passo, fuochi.nomi()[-8:]))
    ciclo.quit()


fuochi = ascolto.Fuochi(QUIETE_MS, avanza)


def main():
    if not ascolto.esegui(sys.argv[1], ciclo, ATTESA_MS, scaduto, argomenti=("giri",)):
        return 1
    for e in errori:
        print("ERRORE:", e)
    return 1 if errori else 0


if __name__ == "__main__":
    sys.exit(main())
