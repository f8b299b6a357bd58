#!/usr/bin/python3
"""Follows the highlight of a compose screen through the accessibility tree, as a screen reader
does: real keys go to the program, and every object it reports as focused over AT-SPI is read
back with its name and role. Run inside a D-Bus session with the accessibility bus started, on
an X display."""

import subprocess
import sys

import pyatspi
from gi.repository import GLib

NOME_PROGRAMMA = "lessivo-prova-atspi"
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

fuochi = []  # (name, role) of each object reported as focused, in order
errori = []
ciclo = GLib.MainLoop()
programma = None
passo = 0
quiete = None  # the pending check that the last reported object has stood


def del_programma(obj):
    try:
        return obj.getApplication().name == NOME_PROGRAMMA
    except Exception:  # an object gone meanwhile
        return False


def su_fuoco(evento):
    global quiete
    if not evento.detail1 or not del_programma(evento.source):
        return
    fuochi.append((evento.source.name, evento.source.getRole()))
    if quiete is not None:
        GLib.source_remove(quiete)
    quiete = GLib.timeout_add(QUIETE_MS, avanza)


def avanza():
    global passo, quiete
    quiete = None
    if fuochi[-1] != MOSSE[passo][1:]:
        return False
    passo += 1
    if passo < len(MOSSE):
        subprocess.run(["xdotool", "key", MOSSE[passo][0]], check=True)
    else:
        ciclo.quit()
    return False


def scaduto():
    errori.append("tempo scaduto al passo %d" % passo)
    ciclo.quit()
    return False


def albero_ha(nome, ruolo):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == NOME_PROGRAMMA:
            return pyatspi.findDescendant(
                app, lambda o: o is not None and o.name == nome and o.getRole() == ruolo,
                True) is not None
    return False


def main():
    global programma
    pyatspi.Registry.registerEventListener(su_fuoco, "object:state-changed:focused")
    programma = subprocess.Popen([sys.argv[1]], stdout=subprocess.PIPE, text=True)
    if programma.stdout.readline().strip() != "pronto":
        print("il programma non si è avviato")
        return 1
    try:
        GLib.timeout_add(ATTESA_MS, scaduto)
        ciclo.run()
        # The last two focused objects stand in the tree under the program, with their texts.
        for _, nome, ruolo in MOSSE[-2:]:
            if not albero_ha(nome, ruolo):
                errori.append("%r (%s) non è nell'albero" % (nome, ruolo))
        # A screen reader speaks only the highlighted choices: the key sink takes the focus
        # without a name of its own.
        scelte = {nome for _, nome, _ in MOSSE}
        for nome, ruolo in fuochi:
            if nome and nome not in scelte:
                errori.append("%r (%s) ha preso il fuoco con un nome" % (nome, ruolo))
    finally:
        programma.kill()
        programma.wait(10)
    print("fuochi:", " | ".join(n or "(senza nome)" for n, _ in fuochi))
    for e in errori:
        print("ERRORE:", e)
    return 1 if errori else 0


if __name__ == "__main__":
    sys.exit(main())
