#!/usr/bin/python3
"""Follows the highlight of a compose screen through the accessibility tree, as a screen reader
does: real keys go to the program, and every object it reports as focused over AT-SPI is read
back with its name and role. Run inside a D-Bus session with the accessibility bus started, on
an X display."""

import subprocess
import sys

import pyatspi
from gi.repository import GLib

import ascolto

ATTESA_MS = 15000
# A step is taken once the object last reported has stood for this long: what a screen reader
# presents is the last focused object, so the key sinks' own focus must not come after it.
QUIETE_MS = 600

# Manual scanning: Space moves the highlight, Enter selects. Each key, then the object that the
# highlight must land on.
MOSSE = [
    (None, "abbaia", pyatspi.ROLE_LABEL),  # the first card, as the screen opens
    ("space", "Il cane", pyatspi.ROLE_LABEL),  # to the subject
    ("Return", "abbaia", pyatspi.ROLE_LABEL),  # subject placed: on to the predicate
    ("Return", "avanti", pyatspi.ROLE_PUSH_BUTTON),  # sentence complete: "avanti" lit
    ("Return", "cucina", pyatspi.ROLE_LABEL),  # the next sentence's first card
]

errori = []
ciclo = GLib.MainLoop()
passo = 0


def avanza():
    global passo
    if fuochi.oggetti[-1] != MOSSE[passo][1:]:
        return
    passo += 1
    if passo < len(MOSSE):
        subprocess.run(["xdotool", "key", MOSSE[passo][0]], check=True)
    else:
        ciclo.quit()


def scaduto():
    errori.append("tempo scaduto al passo %d" % passo)
    ciclo.quit()


fuochi = ascolto.Fuochi(QUIETE_MS, avanza)


def albero_ha(nome, ruolo):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == ascolto.NOME_PROGRAMMA:
            return pyatspi.findDescendant(
                app, lambda o: o is not None and o.name == nome and o.getRole() == ruolo,
                True) is not None
    return False


def controlla_albero():
    # The last two focused objects stand in the tree under the program, with their texts.
    for _, nome, ruolo in MOSSE[-2:]:
        if not albero_ha(nome, ruolo):
            errori.append("%r (%s) non è nell'albero" % (nome, ruolo))


def main():
    if not ascolto.esegui(sys.argv[1], ciclo, ATTESA_MS, scaduto, controlla_albero):
        return 1
    # A screen reader speaks only the highlighted choices: the key sink takes the focus without
    # a name of its own.
    scelte = {nome for _, nome, _ in MOSSE}
    for nome, ruolo in fuochi.oggetti:
        if nome and nome not in scelte:
            errori.append("%r (%s) ha preso il fuoco con un nome" % (nome, ruolo))
    print("fuochi:", " | ".join(n or "(senza nome)" for n, _ in fuochi.oggetti))
    for e in errori:
        print("ERRORE:", e)
    return 1 if errori else 0


if __name__ == "__main__":
    sys.exit(main())
