#!/usr/bin/python3
"""What a screen reader finds in the running program, read over AT-SPI.

Usage: auditoria_atspi.py PROGRAM

Starts PROGRAM on its own Xvfb display inside its own D-Bus session with Qt's
accessibility switched on, and checks, as pyatspi reads them: every showing
control that a user acts on has a name, and none of the names that mislead;
each switch is a checkable button whose state follows a press; the data lamp
reads lit after "Entrar"; the display's value is labelled by its caption;
after "Compilar" the listing window is a window and its listing has text;
every secondary window (tutor, converter, summary, about, "Explicação",
an exercise's statement and results) is a window or a dialog named by its
title, and every showing control in it has a name.
Exits 77 with "ferramenta ausente: ..." when Xvfb, D-Bus, the AT-SPI bus,
pyatspi or xdotool is missing.
"""

import os
import shutil
import subprocess
import time

import sessao_x

RUINS = {"Fonte na tela", "Controle de execução"}


def ausente(o_que):
    sessao_x.ausente("auditoria_atspi", o_que)


def dentro_da_sessao(programa):
    try:
        import pyatspi
    except ImportError:
        ausente("pyatspi (pacote python3-pyatspi)")

    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               QT_ACCESSIBILITY="1")
    env.pop("QT_QPA_PLATFORM_PLUGIN_PATH", None)
    app = subprocess.Popen([programa], env=env, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
    falhas = []
    try:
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

        def percorre(no, fn, profundidade=0):
            if no is None or profundidade > 40:
                return
            fn(no)
            for i in range(no.childCount):
                percorre(no.getChildAtIndex(i), fn, profundidade + 1)

        interativos = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON,
                       pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TEXT,
                       pyatspi.ROLE_ENTRY, pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE,
                       pyatspi.ROLE_PAGE_TAB_LIST}

        def achados(condicao):
            lista = []
            percorre(raiz, lambda n: lista.append(n) if condicao(n) else None)
            return lista

        def mostrando(n):
            return n.getState().contains(pyatspi.STATE_SHOWING)

        def confere_nomes(onde):
            for n in achados(lambda n: n.getRole() in interativos and mostrando(n)):
                nome = (n.name or "").strip()
                if not nome or nome in RUINS:
                    falhas.append("%s: %s sem nome bom (%r)" % (onde, n.getRoleName(), nome))

        confere_nomes("janela principal")

        # Tab from launch (Ctrl+Tab out of the editor, which keeps Tab for
        # itself) comes back to where it started. The controls that can take
        # the focus are found once: walking the whole tree over D-Bus after
        # every key would cost more than a second a stop.
        focaveis = []

        def focado():
            r = [n for n in focaveis if n.getState().contains(pyatspi.STATE_FOCUSED)]
            return r[-1] if r else None

        if shutil.which("xdotool") is not None:
            subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                            "Simulador do processador", "windowfocus", "--sync"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=10)
            time.sleep(0.5)
            focaveis.extend(achados(lambda n: n.getState().contains(pyatspi.STATE_FOCUSABLE) and
                                    n.getRole() not in (pyatspi.ROLE_LIST_ITEM,
                                                        pyatspi.ROLE_TABLE_CELL,
                                                        pyatspi.ROLE_FILLER)))
            inicio = focado()
            caminho = []
            voltou = False
            if inicio is not None:
                atual = inicio
                for _ in range(80):
                    tecla = "ctrl+Tab" if atual is not None and atual.name == "Programa" else "Tab"
                    subprocess.run(["xdotool", "key", tecla], timeout=5)
                    time.sleep(0.15)
                    atual = focado()
                    caminho.append((atual.name or atual.getRoleName()) if atual is not None else "?")
                    if atual is not None and atual == inicio and len(caminho) > 1:
                        voltou = True
                        break
            if not voltou or len(set(caminho)) < 10:
                falhas.append("Tab não voltou ao início (de %s): %s" % (
                    inicio.name if inicio is not None else "?", caminho[:60]))
            else:
                print("Tab: %d paradas até voltar ao início" % len(caminho))

        def por_nome(nome):
            r = achados(lambda n: n.name == nome and mostrando(n))
            return r[0] if r else None

        # A switch: checkable, and checked after a press.
        chave = por_nome("Chave 7, valor 128")
        if chave is None:
            falhas.append("a chave 7 não aparece")
        else:
            # A toggle button or a check box (Qt reports a checkable button as
            # one), or a button that says it can be checked.
            if (chave.getRole() not in (pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX) and
                    not chave.getState().contains(pyatspi.STATE_CHECKABLE)):
                falhas.append("a chave 7 não é marcável (%s, %s)" % (
                    chave.getRoleName(), [pyatspi.stateToString(s) for s in chave.getState().getStates()]))
            chave.queryAction().doAction(0)
            time.sleep(0.5)
            chave = por_nome("Chave 7, valor 128")
            if chave is None or not chave.getState().contains(pyatspi.STATE_CHECKED):
                falhas.append("a chave 7 não ficou marcada depois de pressionada")

        # The lamp "Pronto" reads lit after "Entrar".
        if por_nome("Pronto: apagado") is None:
            falhas.append("a lâmpada Pronto apagada não aparece")
        entrar = por_nome("Entrar")
        if entrar is not None:
            entrar.queryAction().doAction(0)
            time.sleep(0.5)
        if por_nome("Pronto: aceso") is None:
            falhas.append("a lâmpada Pronto não aparece acesa depois de Entrar")

        # The display, read with its caption and labelled by it.
        visor = por_nome("Visor 00")
        if visor is None:
            falhas.append("o visor não se lê \"Visor 00\"")
        else:
            tipos = [r.getRelationType() for r in visor.getRelationSet()]
            if pyatspi.RELATION_LABELLED_BY not in tipos:
                falhas.append("o visor não tem a relação rotulado-por")

        # "Compilar": the listing window is a window, its listing has text.
        compilar = achados(lambda n: n.getRole() == pyatspi.ROLE_MENU_ITEM and
                           n.name == "Compilar")
        if not compilar:
            falhas.append("o item Compilar não aparece")
        else:
            compilar[0].queryAction().doAction(0)
            time.sleep(1.5)
            janelas = achados(lambda n: n.name == "Assembler - saída da compilação")
            if not janelas:
                falhas.append("a janela da listagem não aparece")
            else:
                j = janelas[0]
                if j.getRole() not in (pyatspi.ROLE_WINDOW, pyatspi.ROLE_DIALOG):
                    falhas.append("a janela da listagem é %s" % j.getRoleName())
                listagem = [n for n in achados(lambda n: n.name == "Listagem")]
                if not listagem:
                    falhas.append("a listagem não aparece")
                else:
                    t = listagem[0].queryText()
                    if t.characterCount <= 0 or not t.getText(0, -1).strip():
                        falhas.append("a listagem não tem texto")
                confere_nomes("janela da listagem")

        # Every secondary window, opened from its menu entry: a window or a
        # dialog named by its title, and every showing control in it named.
        def item_de_menu(nome):
            r = achados(lambda n: n.getRole() == pyatspi.ROLE_MENU_ITEM and n.name == nome)
            return r[0] if r else None

        def janela_de_titulo(titulo):
            r = achados(lambda n: n.getRole() in (pyatspi.ROLE_WINDOW, pyatspi.ROLE_DIALOG,
                                                  pyatspi.ROLE_FRAME) and
                        (n.name or "").startswith(titulo) and mostrando(n))
            return r[0] if r else None

        def confere_janela(titulo):
            # Waits, up to 10 s, for the window and for its controls to show.
            j = None
            vistos = []
            for _ in range(50):
                j = janela_de_titulo(titulo)
                if j is not None:
                    vistos = []
                    percorre(j, lambda n: vistos.append(n)
                             if n.getRole() in interativos and mostrando(n) else None)
                    if vistos:
                        break
                time.sleep(0.2)
            if j is None:
                falhas.append("a janela \"%s\" não aparece" % titulo)
                return
            if j.getRole() not in (pyatspi.ROLE_WINDOW, pyatspi.ROLE_DIALOG):
                falhas.append("a janela \"%s\" é %s, não janela nem diálogo" % (
                    titulo, j.getRoleName()))
            if not vistos:
                falhas.append("a janela \"%s\" não mostra nenhum controle" % titulo)
            for n in vistos:
                nome = (n.name or "").strip()
                if not nome or nome in RUINS or nome == n.getRoleName():
                    falhas.append("janela \"%s\": %s sem nome bom (%r)" % (
                        titulo, n.getRoleName(), nome))
            print("janela \"%s\": %s, %d controles" % (j.name, j.getRoleName(), len(vistos)))

        def abre(menu, titulo):
            item = item_de_menu(menu)
            if item is None:
                falhas.append("o item %s não aparece" % menu)
                return
            item.queryAction().doAction(0)
            confere_janela(titulo)

        for menu, titulo in (("Tutor de programação", "Criação tutorada de programas"),
                             ("Conversor de bases", "Conversão entre bases"),
                             ("Lista de instruções", "Resumo"),
                             ("Sobre o programa", "Sobre o programa"),
                             ("Explicação", "Explicação")):
            abre(menu, titulo)

        # An exercise, chosen in the file dialog by typing its path; then its
        # statement and, after "Verificar", its results.
        exercicio = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                 "exercicios", "dados", "02_soma.toml")
        abrir = item_de_menu("Abrir exercício…")
        if abrir is None:
            falhas.append("o item Abrir exercício… não aparece")
        else:
            # The dialog is modal: the menu entry is pressed from another
            # process, whose call returns only when the dialog closes.
            acao = subprocess.Popen(
                ["/usr/bin/python3", "-c",
                 "import pyatspi\n"
                 "def acha(n, d=0):\n"
                 "    if n is None or d > 40: return None\n"
                 "    if n.getRole() == pyatspi.ROLE_MENU_ITEM and n.name == 'Abrir exercício…':\n"
                 "        return n\n"
                 "    for i in range(n.childCount):\n"
                 "        r = acha(n.getChildAtIndex(i), d + 1)\n"
                 "        if r is not None: return r\n"
                 "desk = pyatspi.Registry.getDesktop(0)\n"
                 "for i in range(desk.childCount):\n"
                 "    a = desk.getChildAtIndex(i)\n"
                 "    if a is not None and 'zevovizazo' in (a.name or '').lower():\n"
                 "        acha(a).queryAction().doAction(0)\n"],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            # The path goes into the dialog's file name field over AT-SPI:
            # keys typed there can be taken by its completion popup.
            campo = None
            for _ in range(150):
                dialogo = janela_de_titulo("Abrir")
                if dialogo is not None:
                    r = []
                    percorre(dialogo, lambda n: r.append(n) if n.getState().contains(
                        pyatspi.STATE_FOCUSED) and n.getRole() in (pyatspi.ROLE_TEXT,
                                                                   pyatspi.ROLE_ENTRY) else None)
                    if r:
                        campo = r[0]
                        break
                time.sleep(0.2)
            if campo is None:
                falhas.append("o diálogo Abrir não aparece com o nome do arquivo em foco")
            else:
                campo.queryEditableText().setTextContents(os.path.abspath(exercicio))
            subprocess.run(["xdotool", "key", "Return"], timeout=5)
            try:
                acao.wait(15)
            except subprocess.TimeoutExpired:
                acao.kill()
            confere_janela("Enunciado - ")
            abre("Verificar", "Resultado da verificação")
    finally:
        app.terminate()
        try:
            app.wait(5)
        except subprocess.TimeoutExpired:
            app.kill()

    for f in falhas:
        print("FAIL!  : " + f)
    print("Totals: %d falhas" % len(falhas))
    return 1 if falhas else 0


def main():
    sessao_x.principal("auditoria_atspi", __file__, __doc__, dentro_da_sessao, [("xdotool", "xdotool")], 200)

if __name__ == "__main__":
    main()
