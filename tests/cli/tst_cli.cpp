// The command-line companion, run as a program on small fixtures: its
// listing, image file, runs, help, the sources it reads as the window does,
// and its answers to bad input and unusable files.

#include "Arquivos.h"
#include "ExecutaCli.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// The listing with its date line taken out.
QList<QByteArray> SemData(const QByteArray& Listagem) {
    // The date changes from day to day, so a listing can be compared with its fixture only without
    // it. Both sides go through this function.
    QList<QByteArray> linhas = Listagem.split('\n');
    // Only the second line is looked at, and only if it starts with "Em ". A listing without it
    // gets a marker line in front, so that it cannot pass as equal to one that had its date.
    if (linhas.size() > 1 && linhas[1].startsWith("Em "))
        linhas.removeAt(1);
    else
        linhas.prepend("<no date line>");
    return linhas;
}

} // namespace

// The tests start the tool through Executa, in the fixtures' folder, and compare its status,
// standard output and standard error with fixture files or literal text. The folder temp is shared
// by all of them: initTestCase puts the unusable files there, and later tests write or link their
// own files under other names. The statuses checked are 0 for success, 1 for assembly errors, 2
// for the step limit, 3 for a stop at a line, 64 for bad arguments, 66 for an unreadable input and
// 73 for an unwritable image.
class TstCli : public QObject {
    Q_OBJECT

    QTemporaryDir temp;

  private slots:
    // Qt Test runs this once before the other tests and their data functions. If a check here
    // fails, the tests that rely on these files are not run.
    void initTestCase() {
        QVERIFY(temp.isValid());
        // Bad input files made on the spot.
        QFile binario(temp.filePath("binario.asm"));
        QVERIFY(binario.open(QIODevice::WriteOnly));
        // The length 7 is given because the literal has a zero byte in the middle. The first line
        // is a valid source, so only the zero byte gives a reason to refuse the file.
        binario.write(QByteArray("HLT\n\0\x01\x02", 7));
        binario.close();
        // The copy comes after close, which writes out the buffered bytes; an earlier copy could
        // be empty. The same bytes under the other extension test the image reader.
        QVERIFY(QFile::copy(binario.fileName(), temp.filePath("binario.hxf")));
        QFile grande(temp.filePath("grande.asm"));
        QVERIFY(grande.open(QIODevice::WriteOnly));
        // One MiB above the limit of 64 MiB. resize sets the length without the test having to
        // write that much data.
        QVERIFY(grande.resize(65LL * 1024 * 1024));
        grande.close();
        // This one FIFO serves two tests: ArquivoRuim names it as a source and ImagemRecusada as
        // the image to write. No process holds its other end, so a plain open in the tool could
        // wait for ever.
        QCOMPARE(::mkfifo(QFile::encodeName(temp.filePath("fila.asm")).constData(), 0600), 0);
    }

    void Montagem_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("codigo");
        QTest::newRow("sem erros") << "soma" << 0;
        QTest::newRow("com erros") << "erros" << 1;
    }
    // Assembly errors belong to the listing: even with status 1 they are on standard output, and
    // standard error stays empty.
    void Montagem() {
        QFETCH(QString, nome);
        QFETCH(int, codigo);
        const TResultado r = Executa({"assemble", nome + ".asm"});
        QCOMPARE(r.Codigo, codigo);
        QCOMPARE(SemData(r.Saida), SemData(LeDado(nome + ".lst")));
        QCOMPARE(r.Erros, QByteArray());
    }

    void ImagemGravada() {
        const QString imagem = temp.filePath("soma.hxf");
        QFile velho(imagem);
        QVERIFY(velho.open(QIODevice::WriteOnly));
        // The old content is longer than the new image, so a tool that wrote over it without
        // shortening the file would leave a tail that the comparison shows.
        velho.write("conteúdo antigo, mais longo que a imagem nova\n\n\n");
        velho.close();

        const TResultado r = Executa({"assemble", "soma.asm", "-o", imagem});
        QCOMPARE(r.Codigo, 0);
        QFile f(imagem);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), LeDado("soma.hxf"));
    }

    // The lines of a row are looked for anywhere in the output. The states cover a normal halt,
    // status 0, and a run cut by the step limit, status 2.
    void Execucao_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QByteArrayList>("linhas");

        // The queue mixes digits and a lower-case 2a, which is accepted. The last item, 00, leaves
        // ACC at 00 and so Z at 1.
        QTest::newRow("fila de entrada ate o HLT")
            << QStringList{"run", "eco.asm", "--input", "05,2a,00"} << 0
            << QByteArrayList{"PC: 0E", "ACC: 00", "N: 0", "Z: 1", "Visor: 00"};
        // The same program and queue, given with an equals sign, stopped after 10 steps: the
        // display still shows the first item, 05, and the status tells the limit from a halt.
        QTest::newRow("limite de passos")
            << QStringList{"run", "eco.asm", "--input=05,2A,00", "--steps", "10"} << 2
            << QByteArrayList{"PC: 06", "Visor: 05"};
        // With nothing to read the program keeps waiting, so a step limit is needed for the run to
        // end.
        QTest::newRow("sem entrada espera para sempre")
            << QStringList{"run", "eco.asm", "--steps=1000"} << 2 << QByteArrayList{"Visor: 00"};
        QTest::newRow("chaves e banner")
            << QStringList{"run", "banner.asm", "--switches", "3C", "--trace"} << 0
            << QByteArrayList{"04: LDI @LETRA (0D)  ACC=4B N=0 Z=0  ; linha 4: LDI @LETRA",
                              "PC: 0C", "Visor: 3C", "Banner: \"OK\""};
    }
    void Execucao() {
        QFETCH(QStringList, args);
        QFETCH(int, codigo);
        QFETCH(QByteArrayList, linhas);
        const TResultado r = Executa(args);
        QCOMPARE(r.Codigo, codigo);
        QCOMPARE(r.Erros, QByteArray());
        // The output ends with a line feed, so the last piece is empty. It is the final 1 in the
        // count below: 32 + 6 + 1 = 39 pieces, or 46 with the seven trace lines.
        const QList<QByteArray> saida = r.Saida.split('\n');
        for (const QByteArray& l : linhas)
            QVERIFY2(saida.contains(l), l.constData());
        // The dump closes the output: 32 lines of the main window's form.
        QCOMPARE(saida.size(), 32 + 6 + (args.contains("--trace") ? 7 : 0) + 1);
        // The last piece is empty, so the last real line is the one before it. It starts at F8
        // because 32 lines of 8 words cover 00 to FF.
        QVERIFY(saida[saida.size() - 2].startsWith("F8: "));
        // Four characters of address, "F8: ", and eight words of two digits and a blank: 4 + 8 * 3
        // = 28. The blank after the last word is part of the form.
        QCOMPARE(saida[saida.size() - 2].size(), 28);
    }

    // Source and image of the same program end in the same state. The trace
    // names the addresses the source named; --no-names keeps the trace
    // without them, byte for byte, for the scripts that read it.
    void FonteEImagem() {
        // The fixture holds the trace without names and then the final state, so one file serves
        // the source run and the tail of the image run.
        const QByteArray esperado = LeDado("soma.run");
        const TResultado fonte = Executa({"run", "soma.asm", "--trace", "--no-names"});
        QCOMPARE(fonte.Codigo, 0);
        QCOMPARE(fonte.Saida, esperado);
        const TResultado nomes = Executa({"run", "soma.asm", "--trace"});
        QCOMPARE(nomes.Codigo, 0);
        QCOMPARE(nomes.Saida, LeDado("soma_nomes.run"));
        // The operand is the bare 07 in the sentence too: --no-names acts on --explain as well as
        // on --trace.
        const TResultado frases = Executa({"run", "soma.asm", "--explain", "--no-names"});
        QVERIFY2(frases.Saida.startsWith("00: LDA 07 pôs 05,"), frases.Saida.constData());

        const TResultado imagem = Executa({"run", "soma.hxf"});
        QCOMPARE(imagem.Codigo, 0);
        // The image is run without a trace, so the fixture is compared from its first "PC: " on,
        // where the trace ends and the final state begins.
        QCOMPARE(imagem.Saida, esperado.mid(esperado.indexOf("PC: ")));
    }

    // The trace of an image has no source to show: no suffix.
    void RastroDeImagemSemFonte() {
        const TResultado r = Executa({"run", "soma.hxf", "--trace"});
        QCOMPARE(r.Codigo, 0);
        // The line feed right after Z=0 is what shows that no suffix follows. The operand is the
        // bare 07, since an image carries no names either.
        QVERIFY(r.Saida.startsWith("00: LDA 07   ACC=05 N=0 Z=0\n"));
    }

    // An instruction the program overwrote before it ran is not what its
    // line says: its trace line and its sentence say "(alterada)".
    void RastroDeInstrucaoAlterada() {
        // The program loads F0 and stores it at 04, where the source had placed a NOP. The third
        // step then runs a HLT from that address, which also ends the program.
        const TResultado r = Executa({"run", "altera.asm", "--trace"});
        QCOMPARE(r.Codigo, 0);
        // The first three trace lines are the whole run. The second instruction is not marked:
        // only the line whose own word was changed before it ran says "(alterada)".
        QCOMPARE(
            r.Saida.split('\n').mid(0, 3),
            (QList<QByteArray>{"00: LDA NOVO (06)  ACC=F0 N=1 Z=0  ; linha 2: INICIO: LDA NOVO",
                               "02: STA ALVO (04)  ACC=F0 N=1 Z=0  ; linha 3: STA ALVO",
                               "04: HLT      ACC=F0 N=1 Z=0  ; linha 4 (alterada): ALVO:   "
                               "NOP"}));
        const TResultado e = Executa({"run", "altera.asm", "--explain"});
        QCOMPARE(e.Codigo, 0);
        // The sentence between address and suffix is left free, so its wording can change without
        // touching this test.
        QVERIFY2(e.Saida.split('\n')[2].startsWith("04: HLT ") &&
                     e.Saida.split('\n')[2].endsWith("  ; linha 4 (alterada): ALVO:   NOP"),
                 e.Saida.constData());
    }

    // --explain: one sentence per instruction instead of the trace lines.
    void Explicacao() {
        const TResultado r = Executa({"run", "banner.asm", "--switches", "3C", "--explain"});
        QCOMPARE(r.Codigo, 0);
        const QList<QByteArray> saida = r.Saida.split('\n');
        // The three sentences show an immediate value, an output to the banner with the character
        // in quotes, and an operand with both its name and its address.
        QCOMPARE(
            saida.mid(0, 3),
            (QList<QByteArray>{
                "00: LDI 4F pôs o valor 4F no ACC e deixou N=0 e Z=0.  ; linha 2: LDI 4FH",
                "02: OUT 02 acrescentou 4F ('O'), o valor do ACC, ao banner.  ; linha 3: OUT 2",
                "04: LDI @LETRA (0D) pôs 4B, a palavra do endereço 0D, no ACC e deixou N=0 e Z=0.  "
                "; linha 4: LDI @LETRA"}));
        // The switches were set without "Entrar": "Pronto" was off, so IN 0
        // has nothing to clear.
        QVERIFY(saida.contains("08: IN 00 leu as chaves, 3C, para o ACC.  ; linha 6: IN 0"));
        // This is how a trace line would show the first LDI, so its absence proves that the
        // sentences replace the trace and are not added to it.
        QVERIFY(!r.Saida.contains("ACC=4F"));
    }

    // --break N stops before the instruction that line N placed, exit 3;
    // a line without an instruction is only warned about.
    void Parada_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QByteArrayList>("linhas");
        QTest::addColumn<QByteArray>("erros");
        QTest::newRow("antes do STA") << QStringList{"run", "soma.asm", "--break", "6"} << 3
                                      << QByteArrayList{"Parada na linha 6 (endereço 04)", "PC: 04",
                                                        "ACC: 05", "08: 0C 0A 00 00 00 00 00 00 "}
                                      << QByteArray();
        QTest::newRow("a primeira de duas")
            << QStringList{"run", "soma.asm", "--break=7", "--break", "5", "--trace"} << 3
            << QByteArrayList{"00: LDA X (07)  ACC=05 N=0 Z=0  ; linha 4: INICIO: LDA X",
                              "Parada na linha 5 (endereço 02)", "PC: 02"}
            << QByteArray();
        // The stop is ignored with a warning and the program runs to its end, so the status is 0
        // and not that of bad arguments.
        QTest::newRow("imagem não tem linhas")
            << QStringList{"run", "soma.hxf", "--break", "6"} << 0 << QByteArrayList{"PC: 06"}
            << QByteArray("zevovizazo-cli: aviso: --break precisa de um arquivo-fonte: uma "
                          "imagem .hxf não tem linhas de fonte, e a execução segue sem paradas\n");
        // The line exists but holds data. The run is not refused: it ends as it would without
        // --break, and only the warning tells the user why.
        QTest::newRow("linha de dados")
            << QStringList{"run", "soma.asm", "--break", "8"} << 0 << QByteArrayList{"PC: 06"}
            << QByteArray("zevovizazo-cli: aviso: a linha 8 não colocou nenhuma instrução na "
                          "memória; --break 8 não vai parar nada\n");
    }
    void Parada() {
        QFETCH(QStringList, args);
        QFETCH(int, codigo);
        QFETCH(QByteArrayList, linhas);
        QFETCH(QByteArray, erros);
        const TResultado r = Executa(args);
        QCOMPARE(r.Codigo, codigo);
        // The whole of standard error is compared, so a stop must be silent there and a warning
        // must come just once.
        QCOMPARE(r.Erros, erros);
        const QList<QByteArray> saida = r.Saida.split('\n');
        for (const QByteArray& l : linhas)
            QVERIFY2(saida.contains(l), l.constData());
    }

    // A program with assembly errors runs all the same, after its errors.
    void ErrosDeMontagemNaoImpedem() {
        // The loop has three instructions, at 10, 12 and 13. Seven steps are two full rounds and
        // one more, the LDA at 10, which leaves PC at 12.
        const TResultado r = Executa({"run", "erros.asm", "--steps", "7"});
        // The status is that of the step limit, not the 1 that assemble gives for the same errors.
        QCOMPARE(r.Codigo, 2);
        // In run, the error lines of the listing go to standard error, so that standard output
        // starts directly with the machine's state.
        QCOMPARE(r.Erros, QByteArray("********* Erro: X - rótulo duplicado\n"
                                     "********* Erro: Instrução não usa operando\n"
                                     "   3   12     00                NOP 5\n"
                                     "********* Erro: Operando inválido\n"
                                     "   5   15               X:      DB 300\n"
                                     "Número de erros encontrados: 3\n"));
        // LDA X, NOP, JMP INICIO, ... from PC = 10: the seventh step is a LDA.
        QVERIFY(r.Saida.startsWith("PC: 12\n"));
    }

    // The whole help text, wherever --help or -h stands before "--".
    void Ajuda_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("--help") << QStringList{"--help"};
        QTest::newRow("-h") << QStringList{"-h"};
        QTest::newRow("depois do comando") << QStringList{"run", "soma.asm", "--help"};
        // Help is looked for before the command is judged: without -h, build ends with status 64.
        QTest::newRow("com comando desconhecido") << QStringList{"build", "-h"};
    }
    void Ajuda() {
        QFETCH(QStringList, args);
        const TResultado r = Executa(args);
        QCOMPARE(r.Codigo, 0);
        // The fixture is the full help text, so any change to the help needs a change to ajuda.txt
        // as well.
        QCOMPARE(r.Saida, LeDado("ajuda.txt"));
        QCOMPARE(r.Erros, QByteArray());
    }

    // A source is read as the window opens one into the editor: UTF-8 else
    // Windows-1252, and CR LF or a lone CR end a line. Each variant of
    // acentos.asm (UTF-8, line feeds) gives its listing and its run.
    void FonteComoNaJanela_data() {
        // The columns tem and naoTem describe the raw bytes of a fixture, so that the test can
        // first make sure that the file still is the variant it is named for.
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QByteArray>("tem");    // bytes the fixture must hold
        QTest::addColumn<QByteArray>("naoTem"); // and must not

        // No line feed may be present at all; one would mean that some line ends in the usual way.
        QTest::newRow("CR sozinho") << "acentos_cr.asm" << QByteArray("\r;") << QByteArray("\n");
        // A CR directly before the semicolon would be a lone CR, the case of the row above.
        QTest::newRow("CR LF") << "acentos_crlf.asm" << QByteArray("\r\n;") << QByteArray("\r;");
        // \x93 and \x94 are the curly quotes, \x96 the en dash: where
        // Windows-1252 and Latin-1 differ.
        QTest::newRow("Windows-1252") << "acentos_1252.asm"
                                      << QByteArray("\x96 \x93"
                                                    "acentos\x94")
                                      << QByteArray("\xE2\x80");
    }
    void FonteComoNaJanela() {
        QFETCH(QString, nome);
        QFETCH(QByteArray, tem);
        QFETCH(QByteArray, naoTem);
        const QByteArray fonte = LeDado(nome);
        // An editor or a checkout that converts line ends or encodings would turn the fixture into
        // plain UTF-8 with line feeds, and the test would then pass without testing anything.
        QVERIFY2(fonte.contains(tem) && !fonte.contains(naoTem), "fixture altered");

        const TResultado montagem = Executa({"assemble", nome});
        QCOMPARE(montagem.Codigo, 0);
        QCOMPARE(montagem.Erros, QByteArray());
        QList<QByteArray> linhas = SemData(montagem.Saida);
        QList<QByteArray> esperadas = SemData(LeDado("acentos.lst"));
        // The heading names the file, so it differs from that of acentos.lst. It is checked on its
        // own and taken out, and the matching line of the fixture is dropped before the rest is
        // compared.
        QCOMPARE(linhas.takeFirst(), "Compilação (assembly) do texto " + nome.toUtf8());
        esperadas.removeFirst();
        // The expected listing is the one of the UTF-8 source, so the tool must print the same
        // bytes whatever the encoding of its input.
        QCOMPARE(linhas, esperadas);

        // 12H + 30 = 48 = 30H on the display.
        const TResultado referencia = Executa({"run", "acentos.asm", "--trace"});
        // Checks the reference itself before the variants are held against it; two equally wrong
        // runs would otherwise count as equal.
        QVERIFY(referencia.Saida.contains("\nVisor: 30\n"));
        const TResultado execucao = Executa({"run", nome, "--trace"});
        QCOMPARE(execucao.Codigo, 0);
        QCOMPARE(execucao.Erros, QByteArray());
        QCOMPARE(execucao.Saida, referencia.Saida);
    }

    // A file that cannot be read: status 66, nothing on standard output, and
    // one line naming the file and the reason.
    void ArquivoRuim_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QByteArray>("motivo");

        QTest::newRow("ausente") << QStringList{"assemble"} << "nao_existe.asm"
                                 << QByteArray("o arquivo não existe");
        QTest::newRow("imagem ausente")
            << QStringList{"run"} << "nao_existe.hxf" << QByteArray("o arquivo não existe");
        // The tool runs in the fixtures' folder, so "." is a folder that exists there.
        QTest::newRow("pasta") << QStringList{"run"} << "."
                               << QByteArray("é uma pasta, não um arquivo");
        QTest::newRow("fonte binaria")
            << QStringList{"assemble"} << temp.filePath("binario.asm")
            << QByteArray("o arquivo não é de texto (contém bytes nulos)");
        QTest::newRow("imagem binaria")
            << QStringList{"run"} << temp.filePath("binario.hxf")
            << QByteArray("o arquivo não é de texto (contém bytes nulos)");
        // The file has 65 MiB, made by initTestCase. The message gives the limit, so changing the
        // limit changes this text too.
        QTest::newRow("grande demais")
            << QStringList{"assemble"} << temp.filePath("grande.asm")
            << QByteArray("o arquivo é grande demais (o limite é 64 MiB)");
        // Refused at once: waiting for a writer would hang the tool.
        QTest::newRow("fifo") << QStringList{"run"} << temp.filePath("fila.asm")
                              << QByteArray("é um FIFO (pipe com nome), não um arquivo comum");
    }
    void ArquivoRuim() {
        QFETCH(QStringList, args);
        QFETCH(QString, arquivo);
        QFETCH(QByteArray, motivo);
        // The row's args is a local copy, so appending the file name to it does not change the
        // table.
        const TResultado r = Executa(args << arquivo);
        QCOMPARE(r.Codigo, 66);
        // The comparison is with all of standard error, which proves that there is one line and
        // nothing else.
        QCOMPARE(r.Erros, "zevovizazo-cli: não foi possível abrir o arquivo " + arquivo.toUtf8() +
                              ": " + motivo + "\n");
        QCOMPARE(r.Saida, QByteArray());
    }

    // An image file that cannot be written: status 73 after the listing, one
    // line naming the file and the reason, and the target left as it was.
    void ImagemRecusada_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QByteArray>("motivo");
        QTest::newRow("fifo") << "fila.asm"
                              << QByteArray("é um FIFO (pipe com nome), não um arquivo comum");
        // Devices that anyone may name; only /dev/null is accepted.
        QTest::newRow("dispositivo")
            << "/dev/full" << QByteArray("é um dispositivo, não um arquivo comum");
        // The path itself is a link in temp, and the refusal is about the device behind it: the
        // tool judges what the link leads to.
        QTest::newRow("link para dispositivo")
            << "zero.hxf" << QByteArray("é um dispositivo, não um arquivo comum");
        QTest::newRow("pasta") << "." << QByteArray("é uma pasta, não um arquivo");
    }
    void ImagemRecusada() {
        QFETCH(QString, nome);
        QFETCH(QByteArray, motivo);
        const QString alvo = nome.startsWith('/') ? nome : temp.filePath(nome);
        // The link is made only for its own row. QFile::exists follows links, and /dev/zero
        // exists, so once made it counts as present.
        if (nome == "zero.hxf" && !QFile::exists(alvo))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), alvo));
        // lstat looks at the link and not at its target, so a tool that replaced the link by a
        // regular file would be noticed.
        struct stat antes {};
        QCOMPARE(::lstat(QFile::encodeName(alvo).constData(), &antes), 0);

        const TResultado r = Executa({"assemble", "soma.asm", "-o", alvo});
        QCOMPARE(r.Codigo, 73);
        QCOMPARE(r.Erros, "zevovizazo-cli: não foi possível gravar o arquivo " + alvo.toUtf8() +
                              ": " + motivo + "\n");
        // The listing is complete on standard output although the image fails, so a user still
        // sees the result of the assembly.
        QCOMPARE(SemData(r.Saida), SemData(LeDado("soma.lst")));
        struct stat depois {};
        QCOMPARE(::lstat(QFile::encodeName(alvo).constData(), &depois), 0);
        // st_mode holds the kind of file as well as its permissions, so a FIFO turned into a
        // regular file would show here.
        QCOMPARE(depois.st_mode, antes.st_mode);
        // Writing a new file and renaming it over the old one gives another inode number, so an
        // equal number shows that the target was not replaced.
        QCOMPARE(depois.st_ino, antes.st_ino);
    }

    // Scripts discard an image by naming /dev/null: accepted, with the
    // listing as always, and the device stays the device.
    void ImagemEmDevNull() {
        const TResultado r = Executa({"assemble", "soma.asm", "-o", "/dev/null"});
        QCOMPARE(r.Codigo, 0);
        QCOMPARE(r.Erros, QByteArray());
        QCOMPARE(SemData(r.Saida), SemData(LeDado("soma.lst")));
        // Reads the state after the run. A tool that wrote a new file and renamed it over the name
        // could, with enough rights, put a regular file in place of the device.
        struct stat e {};
        QCOMPARE(::stat("/dev/null", &e), 0);
        QVERIFY(S_ISCHR(e.st_mode));
        // Major 1, minor 3 is the null device on Linux. S_ISCHR alone would accept any other
        // character device under that name.
        QCOMPARE(e.st_rdev, makedev(1, 3));
    }

    // Under a file-size limit, as on a full disk: the tool is not killed by
    // SIGXFSZ (the child starts with the signal's default action), reports
    // the failure with status 73, and the old image stays whole.
    void ImagemSemEspaco() {
        // A folder of its own, not temp, so that the check at the end can expect exactly one file
        // in it.
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        const QString imagem = pasta.filePath("soma.hxf");
        const QByteArray antiga = "0102\n";
        QFile velho(imagem);
        QVERIFY(velho.open(QIODevice::WriteOnly));
        velho.write(antiga);
        velho.close();

        const TResultado r = Executa({"assemble", "soma.asm", "-o", imagem}, [] {
            // An ignored signal stays ignored when a new program is started. Without this line a
            // test run that ignores SIGXFSZ would hide a tool that does nothing about it.
            std::signal(SIGXFSZ, SIG_DFL);
            // Soft and hard limit are 10 bytes, less than the new image needs. The limit applies
            // to files and not to pipes, so the listing still reaches the test in full.
            rlimit limite{10, 10};
            ::setrlimit(RLIMIT_FSIZE, &limite);
        });
        QCOMPARE(r.Codigo, 73);
        // The message has two parts: the reason, and the assurance that the previous file was
        // kept. The comparison of the file's content below holds the tool to the second.
        QCOMPARE(r.Erros, "zevovizazo-cli: não foi possível gravar o arquivo " + imagem.toUtf8() +
                              ": o arquivo passou do tamanho permitido; o arquivo anterior foi "
                              "mantido\n");
        QCOMPARE(SemData(r.Saida), SemData(LeDado("soma.lst")));
        QFile f(imagem);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), antiga);
        // Hidden entries are listed too, so a temporary file left behind under a name with a
        // leading dot would be found.
        QCOMPARE(
            QDir(pasta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"soma.hxf"});
    }

    // The messages are parts of the expected text, not the whole line. All rows but the last are
    // errors in the arguments, status 64; the last has good arguments and a folder that is not
    // there.
    void EntradaRuim_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QByteArray>("mensagem");

        QTest::newRow("sem comando") << QStringList{} << 64 << QByteArray("falta o comando");
        QTest::newRow("comando desconhecido")
            << QStringList{"build", "soma.asm"} << 64 << QByteArray("comando desconhecido: build");
        QTest::newRow("sem arquivo")
            << QStringList{"assemble"} << 64 << QByteArray("falta o arquivo");
        // The extra name is an error and not a second job; the message names the second file,
        // since the first was accepted.
        QTest::newRow("dois arquivos") << QStringList{"assemble", "soma.asm", "eco.asm"} << 64
                                       << QByteArray("arquivo a mais: eco.asm");
        // --steps exists, but only for run. Options are judged by command, and the message says
        // for which one it is unknown.
        QTest::newRow("opcao de outro comando")
            << QStringList{"assemble", "soma.asm", "--steps", "5"} << 64
            << QByteArray("opção desconhecida para assemble: --steps");
        QTest::newRow("opcao desconhecida") << QStringList{"run", "soma.asm", "--depressa"} << 64
                                            << QByteArray("opção desconhecida para run");
        QTest::newRow("-o sem valor")
            << QStringList{"assemble", "soma.asm", "-o"} << 64 << QByteArray("falta o valor de -o");
        QTest::newRow("passos nao numericos") << QStringList{"run", "soma.asm", "--steps", "dez"}
                                              << 64 << QByteArray("--steps: 'dez'");
        QTest::newRow("passos negativos")
            << QStringList{"run", "soma.asm", "--steps=-1"} << 64 << QByteArray("--steps: '-1'");
        // The value is hexadecimal and must fit one word: 100 is 256, one above FF.
        QTest::newRow("chaves com tres digitos")
            << QStringList{"run", "soma.asm", "--switches", "100"} << 64
            << QByteArray("--switches: '100'");
        // HexToInt would read G as digit 0, so the option needs a check of its own digits before
        // the conversion.
        QTest::newRow("chaves nao hexa") << QStringList{"run", "soma.asm", "--switches", "G"} << 64
                                         << QByteArray("--switches: 'G'");
        // An empty item is refused and not taken as 00, which would put a word in the queue that
        // the user did not type.
        QTest::newRow("entrada com item vazio")
            << QStringList{"run", "soma.asm", "--input", "01,,02"} << 64
            << QByteArray("--input: '01,,02'");
        QTest::newRow("entrada acima de FF") << QStringList{"run", "soma.asm", "--input", "1FF"}
                                             << 64 << QByteArray("--input: '1FF'");
        QTest::newRow("parada sem numero")
            << QStringList{"run", "soma.asm", "--break", "x"} << 64 << QByteArray("--break: 'x'");
        // Source lines are counted from 1, so 0 can name none of them. It is a bad argument here,
        // not the mere warning given for a line without an instruction.
        QTest::newRow("parada na linha zero")
            << QStringList{"run", "soma.asm", "--break=0"} << 64 << QByteArray("--break: '0'");
        QTest::newRow("rastro e explicação juntos")
            << QStringList{"run", "soma.asm", "--explain", "--trace"} << 64
            << QByteArray("zevovizazo-cli: --trace e --explain não podem ser usados juntos");
        QTest::newRow("opcao de check em run")
            << QStringList{"run", "soma.asm", "--report", "notas.csv"} << 64
            << QByteArray("opção desconhecida para run: --report");
        // Of the 100000 characters the message quotes 60 and a "…", so that the error stays one
        // readable line. The text "(use" after the quote shows that the advice still follows it.
        QTest::newRow("valor enorme citado em parte")
            << QStringList{"run", "soma.asm", "--steps", QString(100000, 'x')} << 64
            << QByteArray("--steps: '" + QByteArray(60, 'x') + "…' (use");
        // The folder nao does not exist in temp. The tool does not create it and answers as for
        // any image it cannot write.
        QTest::newRow("imagem sem onde gravar")
            << QStringList{"assemble", "soma.asm", "-o", temp.filePath("nao/existe/x.hxf")} << 73
            << QByteArray("não foi possível gravar");
    }
    void EntradaRuim() {
        QFETCH(QStringList, args);
        QFETCH(int, codigo);
        QFETCH(QByteArray, mensagem);
        const TResultado r = Executa(args);
        QCOMPARE(r.Codigo, codigo);
        QVERIFY2(r.Erros.startsWith("zevovizazo-cli: "), r.Erros.constData());
        QVERIFY2(r.Erros.contains(mensagem), r.Erros.constData());
        // Exactly one line feed, and the next check finds it at the end: the answer is one line,
        // without help text or a second message.
        QCOMPARE(r.Erros.count('\n'), 1);
        QVERIFY(r.Erros.endsWith('\n'));
        // Bad arguments are found before any work, so nothing may be printed. With status 73 the
        // listing comes first, as ImagemRecusada checks, so that row is left out.
        if (codigo != 73) QCOMPARE(r.Saida, QByteArray());
    }
};

// This main creates a QCoreApplication without a GUI, for the QProcess that Executa uses.
QTEST_GUILESS_MAIN(TstCli)
#include "tst_cli.moc"
