#!/usr/bin/python3
"""What the screen reader Orca says after a step, read from its debug log.

Usage: leitor_orca.py PROGRAM

Starts Orca and PROGRAM on their own Xvfb display inside their own D-Bus
session, types a short program into the editor, assembles it, gives the
editor the focus back and presses F8 ("Passo a passo") twice. Orca must speak
each step's sentence ("Linha 1, INICIO: LDA N: LDA ... pôs 05 ...") while the focus stays on the
editor; the check reads the lines "SPEECH OUTPUT" of Orca's debug log, which
are written with or without a speech synthesiser. Exits 77 with "ferramenta
ausente: ..." when Xvfb, D-Bus, the AT-SPI bus, pyatspi, xdotool or Orca is
missing.
"""

import os
import re
import shutil
import subprocess
import tempfile
import time

import sessao_x

FONTE = "INICIO: LDA N\nADD N\nHLT\nN: DB 5\nEND INICIO\n"


def ausente(o_que):
    sessao_x.ausente("leitor_orca", o_que)


def falas(log):
    """The sentences Orca spoke, in order, from its debug log."""
    try:
        with open(log, encoding="utf-8", errors="replace") as f:
            return re.findall(r"SPEECH OUTPUT: '(.*)' ?\{", f.read())
    except OSError:
        return []


def dentro_da_sessao(programa):
    try:
        import pyatspi
    except ImportError:
        ausente("pyatspi (pacote python3-pyatspi)")

    pasta = tempfile.mkdtemp(prefix="leitor_orca")
    log = os.path.join(pasta, "orca.log")
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               QT_ACCESSIBILITY="1", HOME=pasta, XDG_CONFIG_HOME=pasta)
    env.pop("QT_QPA_PLATFORM_PLUGIN_PATH", None)
    orca = subprocess.Popen(["orca", "-u", os.path.join(pasta, "prefs"), "--debug-file", log],
                            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    app = None
    falhas = []
    try:
        # Orca speaks its welcome once it listens on the bus.
        for _ in range(50):
            time.sleep(0.2)
            if falas(log) or orca.poll() is not None:
                break
        if orca.poll() is not None:
            ausente("Orca não pôde ser iniciado (código %s)" % orca.returncode)
        app = subprocess.Popen([programa], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)

        def percorre(no, fn, profundidade=0):
            if no is None or profundidade > 40:
                return
            fn(no)
            for i in range(no.childCount):
                percorre(no.getChildAtIndex(i), fn, profundidade + 1)

        raiz = None
        for _ in range(100):
            time.sleep(0.2)
            try:
                desk = pyatspi.Registry.getDesktop(0)
                for i in range(desk.childCount):
                    a = desk.getChildAtIndex(i)
                    if a is not None and a.name and "zevovizazo" in a.name.lower():
                        raiz = a
            except Exception:
                pass
            if raiz is not None and raiz.childCount > 0:
                break
        if raiz is None or raiz.childCount == 0:
            ausente("barramento AT-SPI (o programa não apareceu nele)")

        def achados(condicao):
            lista = []
            percorre(raiz, lambda n: lista.append(n) if condicao(n) else None)
            return lista

        def focado():
            r = achados(lambda n: n.getState().contains(pyatspi.STATE_FOCUSED) and
                        n.getRole() not in (pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TABLE_CELL,
                                            pyatspi.ROLE_FILLER))
            return r[-1] if r else None

        def foca_principal():
            subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                            "Simulador do processador", "windowfocus", "--sync"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=10)
            time.sleep(0.8)

        # The source goes in through the editor's text interface, as a
        # student's typing would leave it; the editor then takes the focus.
        editores = achados(lambda n: n.getRole() == pyatspi.ROLE_TEXT and n.name == "Programa")
        if not editores:
            falhas.append("o editor Programa não aparece")
            return 1
        editores[0].queryEditableText().setTextContents(FONTE)
        compilar = achados(lambda n: n.getRole() == pyatspi.ROLE_MENU_ITEM and
                           n.name == "Compilar")
        if not compilar:
            falhas.append("o item Compilar não aparece")
        else:
            compilar[0].queryAction().doAction(0)
            time.sleep(1.5)
        foca_principal()
        editores[0].queryComponent().grabFocus()
        time.sleep(0.8)
        atual = focado()
        if atual is None or atual.name != "Programa":
            falhas.append("o editor não recebeu o foco (%s)" %
                          (atual.name if atual is not None else "nenhum"))

        # Orca's debug file is buffered: its lines are read once Orca ended.
        for passo in (1, 2):
            subprocess.run(["xdotool", "key", "F8"], timeout=5)
            time.sleep(2.5)
            atual = focado()
            if atual is None or atual.name != "Programa":
                falhas.append("o foco saiu do editor depois do F8 %d (%s)" % (
                    passo, atual.name if atual is not None else "nenhum"))
    finally:
        for p in (app, orca):
            if p is None:
                continue
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
        # Each step's sentence, in order, among what Orca spoke.
        ditas = falas(log)
        esperadas = [r"Linha 1, INICIO: LDA N: .*pôs 05", r"Linha 2, ADD N: .*somou 05"]
        k = 0
        for passo, esperada in enumerate(esperadas, 1):
            while k < len(ditas) and not re.search(esperada, ditas[k]):
                k += 1
            if k == len(ditas):
                falhas.append("Orca não disse /%s/ depois do F8 %d; disse por último %r" % (
                    esperada, passo, ditas[-6:]))
                break
            print("F8 %d: Orca disse %r" % (passo, ditas[k]))
            k += 1
        if falhas:
            print("O registro do Orca fica em " + log)
        else:
            shutil.rmtree(pasta, ignore_errors=True)

    for f in falhas:
        print("FAIL!  : " + f)
    print("Totals: %d falhas" % len(falhas))
    return 1 if falhas else 0


def main():
    sessao_x.principal("leitor_orca", __file__, __doc__, dentro_da_sessao, [("xdotool", "xdotool"), ("orca", "orca")], 150)

if __name__ == "__main__":
    main()
