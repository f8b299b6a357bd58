#!/usr/bin/python3
"""Runs a benchmark while an AT-SPI client listens to the program as a screen reader does: it
takes every kind of event the accessibility bridge sends and asks the object of each for its name,
role, states and, in a table, its place, over the bus; so the program pays for the events it sends
and answers the questions as it would with a screen reader running. The benchmark's output is
passed on and its exit status returned. Run inside a D-Bus session with the accessibility bus
started, on an X display (tests/atspi/esegui.sh does both):

    tests/atspi/esegui.sh bench/ascolto_atspi.py build/bench/bench_andamento
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

EVENTI = [
    "focus:",
    "window:",
    "object:state-changed",
    "object:children-changed",
    "object:property-change",
    "object:text-changed",
    "object:text-caret-moved",
    "object:selection-changed",
    "object:active-descendant-changed",
    "object:visible-data-changed",
    "object:model-changed",
    "object:row-inserted",
    "object:row-deleted",
    "object:bounds-changed",
]

ciclo = GLib.MainLoop()
motivi = {}
contati = {"eventi": 0, "domande senza risposta": 0, "oggetti esplorati": 0}
# With LESSIVO_ESPLORA=1 the whole tree of the program is walked at every focus change.
ESPLORA = os.environ.get("LESSIVO_ESPLORA") == "1"


def leggi(obj):
    """What a screen reader asks of an object it is told about."""
    obj.name
    obj.getRole()
    obj.getState()
    if obj.getRole() == pyatspi.ROLE_TABLE_CELL:
        try:
            cella = obj.queryTableCell()
            cella.position
        except NotImplementedError:
            pass


def esplora(obj, limite=50000):
    """Every object under obj, as a tool that shows the whole tree does; how many."""
    visti = 0
    pila = [obj]
    while pila and visti < limite:
        o = pila.pop()
        visti += 1
        try:
            o.name
            pila.extend(o[i] for i in range(o.childCount))
        except Exception:
            contati["domande senza risposta"] += 1
    return visti


def su_evento(evento):
    contati["eventi"] += 1
    try:
        if ESPLORA and evento.type.startswith("object:state-changed:focused") and evento.detail1:
            inizio = time.monotonic()
            n = esplora(evento.source.getApplication())
            contati["oggetti esplorati"] += n
            sys.stderr.write("ascoltatore: %d oggetti esplorati in %.1f s\n"
                             % (n, time.monotonic() - inizio))
        leggi(evento.source)
        if evento.type.startswith("object:active-descendant-changed") and evento.any_data:
            leggi(evento.any_data)
    except Exception as e:  # an object gone meanwhile, or a call that timed out
        contati["domande senza risposta"] += 1
        motivo = str(e)[:70]
        motivi[motivo] = motivi.get(motivo, 0) + 1


def main():
    for e in EVENTI:
        pyatspi.Registry.registerEventListener(su_evento, e)
    ambiente = dict(os.environ, LESSIVO_ASCOLTO_ATSPI="1")
    programma = subprocess.Popen([sys.argv[1]], stdout=subprocess.PIPE, env=ambiente)
    esito = []

    def su_riga(sorgente, _condizione):
        riga = sorgente.readline()
        if not riga:
            esito.append(programma.wait())
            ciclo.quit()
            return False
        sys.stdout.write(riga.decode("utf-8", "replace"))
        return True

    GLib.io_add_watch(programma.stdout, GLib.IO_IN | GLib.IO_HUP, su_riga)
    ciclo.run()
    print("ascoltatore: %(eventi)d eventi, %(domande senza risposta)d domande senza risposta, "
          "%(oggetti esplorati)d oggetti esplorati" % contati)
    # Why: mostly objects already gone (a table's cells after it was filled again, the windows
    # closed, the program ended), rarely a call that timed out.
    for motivo, n in sorted(motivi.items(), key=lambda x: -x[1])[:5]:
        print("  %6d %s" % (n, motivo))
    return esito[0] if esito else 1


if __name__ == "__main__":
    sys.exit(main())
