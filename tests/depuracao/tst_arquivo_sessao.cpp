// The session file: any state written through the program's file writer and
// read back is the same state; a hand-written file in the documented form
// reads as it says; every kind of damage is refused with its line and
// reason.

#include "uArquivoSessao.h"
#include "uArquivoTexto.h"
#include "uSimula.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <random>

namespace {

// A state drawn from Gerador: every machine field over its whole range,
// banner and exercise path of any bytes, source lines of any bytes but NUL,
// CR and LF (lines that look like keys, "fim" and empty lines included),
// breakpoints on some of those lines.
TSessaoGravada Sorteia(std::mt19937_64& Gerador) {
    // Both ends of the range are included, so ate(1) is an even choice of 0 or 1 and ate(255)
    // covers a whole byte. Each call advances the generator: a draw added or moved changes what is
    // drawn after it, in this state and in those that follow.
    auto ate = [&Gerador](uint64_t Maximo) {
        return std::uniform_int_distribution<uint64_t>(0, Maximo)(Gerador);
    };
    // With SemQuebra, NUL, CR and LF become 'x', because the source is stored line by line and a
    // stray LF would change its line count. Without it they stay, which makes the quoted values go
    // through their escapes.
    auto bytes = [&](std::size_t Tamanho, bool SemQuebra) {
        std::string s;
        for (std::size_t i = 0; i < Tamanho; ++i) {
            char c = static_cast<char>(ate(255));
            if (SemQuebra && (c == '\0' || c == '\n' || c == '\r')) c = 'x';
            s += c;
        }
        return s;
    };
    // Lines that mimic the format itself. They come back intact only if the reader takes the
    // source by the count in "fonte" and does not look for "fim" or keys inside it.
    static const char* const parecidas[] = {"fim",
                                            "fonte=3",
                                            "acc=FF",
                                            "# comentário",
                                            "",
                                            "        LDA X   ; carrega",
                                            "zevovizazo-sessao 1"};

    TSessaoGravada s;
    const std::size_t linhas = 1 + ate(40);
    for (std::size_t i = 0; i < linhas; ++i) {
        // The break goes between lines and not after the last, so n breaks mean n + 1 lines. A
        // last line that is empty leaves the text ending in a break, and that must survive the
        // round trip too.
        if (i > 0) s.Fonte += '\n';
        // One line in four, on average, comes from the list; ate(6) reaches its seven entries, 0
        // to 6.
        s.Fonte += ate(3) == 0 ? std::string(parecidas[ate(6)]) : bytes(ate(30), true);
        if (ate(5) == 0) s.Paradas.push_back(static_cast<int32_t>(i + 1));
    }
    s.Montado = ate(1) == 1;
    TEstadoMaquina& m = s.Maquina;
    m.ACC = static_cast<int32_t>(ate(255));
    m.PC = static_cast<int32_t>(ate(255));
    m.N = ate(1) == 1;
    m.Z = ate(1) == 1;
    // The opcode is written as a single hexadecimal digit, so its range ends at 15 and not at 255.
    m.InstReg = static_cast<int32_t>(ate(15));
    m.OperandReg = static_cast<int32_t>(ate(255));
    m.EndIndireto = ate(1) == 1;
    m.DisplayReg = static_cast<int32_t>(ate(255));
    m.KeyReg = static_cast<int32_t>(ate(255));
    m.KeyStatusReg = static_cast<int32_t>(ate(1));
    // The length runs from an empty banner to one of exactly MaxBanner bytes, so both limits can
    // be drawn.
    m.BannerReg = bytes(ate(MaxBanner), false);
    m.Running = ate(1) == 1;
    for (int32_t& p : m.Memoria)
        p = static_cast<int32_t>(ate(255));
    s.Exercicio = ate(2) == 0 ? std::string() : bytes(ate(80), false);
    // One state in four, on average, has the largest 64-bit count, 18446744073709551615. The next
    // number up is the one that "step beyond 64 bits" expects to be refused.
    s.Passo = ate(3) == 0 ? ~uint64_t{0} : ate(1000000);
    return s;
}

// A small session: the base the damaged files below are made from. Its
// lines: 1 the format, 2 a comment, 3 passo, 4 exercicio, 5 acc, 6 pc, 7 n,
// 8 z, 9 instrucao, 10 operando, 11 indireto, 12 rodando, 13 visor,
// 14 chaves, 15 pronto, 16 faixa, 17 paradas, 18 montado, 19 to 34 the
// memory, 35 fonte, 36 to 38 the source, 39 fim.
std::string Base() {
    TSessaoGravada s;
    // No break after HLT: the source counts three lines, on which the line numbers and the "1 a 3"
    // range in the expected messages depend.
    s.Fonte = "   LDI 5\n   OUT 0\n   HLT";
    s.Paradas = {2};
    s.Maquina.ACC = 5;
    s.Maquina.DisplayReg = 5;
    return EscreveSessao(s);
}

// Base with its line Numero replaced by Linha (removed when Linha is null).
QByteArray TrocaLinha(int Numero, const char* Linha) {
    // The text ends in a line break, so the split leaves an empty last piece and the join puts
    // that final break back.
    QList<QByteArray> linhas = QByteArray::fromStdString(Base()).split('\n');
    // Null is not the same as an empty string: "" would leave a blank line in place, while null
    // moves the later lines up by one. Linha may itself hold a line break, which moves them down.
    if (Linha)
        linhas[Numero - 1] = Linha;
    else
        linhas.removeAt(Numero - 1);
    return linhas.join('\n');
}

} // namespace

// Qt Test runs the private slots as tests, except that a slot ending in _data fills the table for
// the slot of the same name: erros runs once for each row of erros_data.
class TstArquivoSessao : public QObject {
    Q_OBJECT

  private slots:
    // Random state, written to a file by GravaArquivo, read back by the
    // program's reader, is the very same state.
    void idaEVoltaExata() {
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        const std::string arquivo = QFile::encodeName(pasta.filePath("s.zvs")).toStdString();
        // The fixed seed makes a failure repeatable: with the same standard library, the session
        // number in the message leads to the same state on the next run.
        std::mt19937_64 gerador(18);
        for (int i = 0; i < 300; ++i) {
            const TSessaoGravada s = Sorteia(gerador);
            // The same file is written over on each turn, so a long session is often followed by a
            // shorter one, and leftover bytes of the former would spoil the reading.
            GravaArquivo(arquivo, EscreveSessao(s));
            const TSessaoGravada lida = LeSessao(LeArquivoTexto(arquivo));
            if (!(lida == s)) QFAIL(qPrintable(QStringLiteral("sessão %1 mudou").arg(i)));
        }
    }

    // A file written by hand in the documented form, CR LF line ends and
    // keys in another order included, reads as it says.
    void arquivoEscritoAMao() {
        std::string texto = "zevovizazo-sessao 1\r\n"
                            "# enviado pela aluna\r\n"
                            "\r\n"
                            "pc=0c\r\n"
                            "acc=FF\r\n"
                            "passo=42\r\n"
                            "exercicio=\"/tmp/soma \\\"2\\\".toml\"\r\n"
                            "n=1\r\nz=0\r\ninstrucao=d\r\noperando=02\r\nindireto=0\r\n"
                            "rodando=1\r\nvisor=0A\r\nchaves=81\r\npronto=1\r\n"
                            "faixa=\"OL\\x41\\\\\"\r\nparadas=1,3\r\nmontado=1\r\n";
        // Row l holds the addresses from 16 * l on, under the keys memoria.00, memoria.10 up to
        // memoria.F0. The single 7f is at l = 1, k = 2, which is address 0x12; its lower case also
        // checks that both cases of hexadecimal digits are read.
        for (int l = 0; l < 16; ++l) {
            texto += "memoria." + std::string(1, "0123456789ABCDEF"[l]) + "0=";
            for (int k = 0; k < 16; ++k)
                texto += (k ? " " : "") + std::string(l == 1 && k == 2 ? "7f" : "00");
            texto += "\r\n";
        }
        // The empty second line counts among the three, and the blank line after "fim" is
        // accepted.
        texto += "fonte=3\r\nINICIO: LDA X\r\n\r\n        HLT\r\nfim\r\n\r\n";

        const TSessaoGravada s = LeSessao(texto);
        QCOMPARE(s.Fonte, std::string("INICIO: LDA X\n\n        HLT"));
        QCOMPARE(s.Passo, uint64_t{42});
        QCOMPARE(s.Exercicio, std::string("/tmp/soma \"2\".toml"));
        QCOMPARE(s.Maquina.PC, 0x0C);
        QCOMPARE(s.Maquina.ACC, 0xFF);
        QCOMPARE(s.Maquina.N, true);
        QCOMPARE(s.Maquina.InstReg, 13);
        QCOMPARE(s.Maquina.OperandReg, 2);
        QCOMPARE(s.Maquina.Running, true);
        QCOMPARE(s.Maquina.DisplayReg, 0x0A);
        QCOMPARE(s.Maquina.KeyReg, 0x81);
        QCOMPARE(s.Maquina.KeyStatusReg, 1);
        QCOMPARE(s.Maquina.BannerReg, std::string("OLA\\"));
        QCOMPARE(s.Maquina.Memoria[0x12], 0x7F);
        QCOMPARE(s.Maquina.Memoria[0x13], 0);
        // The outer parentheses keep the macro from taking the comma inside the braces as a
        // separator of its arguments.
        QCOMPARE(s.Paradas, (std::vector<int32_t>{1, 3}));
        QCOMPARE(s.Montado, true);
    }

    void erros_data() {
        QTest::addColumn<QByteArray>("texto");
        QTest::addColumn<QString>("erro");

        const QByteArray base = QByteArray::fromStdString(Base());
        QTest::newRow("empty file") << QByteArray() << "o arquivo está vazio";
        QTest::newRow("another format")
            << TrocaLinha(1, "zevovizazo-preferencias 1")
            << "linha 1: não é um arquivo de sessão (a primeira linha deveria ser "
               "\"zevovizazo-sessao 1\")";
        QTest::newRow("newer version")
            << TrocaLinha(1, "zevovizazo-sessao 2")
            << "linha 1: versão \"2\" do formato de sessão desconhecida (este programa lê a "
               "versão 1)";
        QTest::newRow("register not hex")
            << TrocaLinha(5, "acc=1G")
            << "linha 5: valor inválido para \"acc\": \"1G\" (esperados dois algarismos "
               "hexadecimais, de 00 a FF)";
        QTest::newRow("register of three digits")
            << TrocaLinha(6, "pc=100")
            << "linha 6: valor inválido para \"pc\": \"100\" (esperados dois algarismos "
               "hexadecimais, de 00 a FF)";
        QTest::newRow("flag 2") << TrocaLinha(7, "n=2")
                                << "linha 7: valor inválido para \"n\": \"2\" (esperado 0 ou 1)";
        QTest::newRow("opcode of two digits")
            << TrocaLinha(9, "instrucao=10")
            << "linha 9: valor inválido para \"instrucao\": \"10\" (esperado um algarismo "
               "hexadecimal, de 0 a F)";
        QTest::newRow("negative step")
            << TrocaLinha(3, "passo=-1")
            << "linha 3: valor inválido para \"passo\": \"-1\" (esperado um número de passos, 0 "
               "ou mais)";
        QTest::newRow("step beyond 64 bits")
            << TrocaLinha(3, "passo=18446744073709551616")
            << "linha 3: valor inválido para \"passo\": \"18446744073709551616\" (esperado um "
               "número de passos, 0 ou mais)";
        // The letters A to U are 21 bytes, one over the limit. The message quotes the raw value
        // with its own quotes, hence the doubled ones.
        QTest::newRow("banner of 21 bytes")
            << TrocaLinha(16, "faixa=\"ABCDEFGHIJKLMNOPQRSTU\"")
            << "linha 16: valor inválido para \"faixa\": \"\"ABCDEFGHIJKLMNOPQRSTU\"\" (esperado "
               "um texto entre aspas de até 20 bytes)";
        QTest::newRow("banner without quotes")
            << TrocaLinha(16, "faixa=OLA")
            << "linha 16: valor inválido para \"faixa\": \"OLA\" (esperado um texto entre aspas "
               "de até 20 bytes)";
        QTest::newRow("path with a bad escape")
            << TrocaLinha(4, "exercicio=\"a\\qb\"")
            << "linha 4: valor inválido para \"exercicio\": \"\"a\\qb\"\" (esperado um caminho "
               "entre aspas)";
        QTest::newRow("memory line of 15 words")
            << TrocaLinha(20, "memoria.10=00 00 00 00 00 00 00 00 00 00 00 00 00 00 00")
            << "linha 20: valor inválido para \"memoria.10\": \"00 00 00 00 00 00 00 00 00 00 00 "
               "00 00 00 00\" (esperadas 16 palavras de dois algarismos hexadecimais, separadas "
               "por um espaço)";
        QTest::newRow("memory word not hex")
            << TrocaLinha(19, "memoria.00=00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 0X")
            << "linha 19: valor inválido para \"memoria.00\": \"00 00 00 00 00 00 00 00 00 00 00 "
               "00 00 00 00 0X\" (esperadas 16 palavras de dois algarismos hexadecimais, "
               "separadas por um espaço)";
        QTest::newRow("breakpoint past the source")
            << TrocaLinha(17, "paradas=2,4")
            << "linha 17: valor inválido para \"paradas\": \"2,4\" (esperados números de linha do "
               "texto-fonte (1 a 3), em ordem crescente e separados por vírgulas)";
        QTest::newRow("breakpoints out of order")
            << TrocaLinha(17, "paradas=3,1")
            << "linha 17: valor inválido para \"paradas\": \"3,1\" (esperados números de linha do "
               "texto-fonte (1 a 3), em ordem crescente e separados por vírgulas)";
        QTest::newRow("breakpoint on line 0")
            << TrocaLinha(17, "paradas=0")
            << "linha 17: valor inválido para \"paradas\": \"0\" (esperados números de linha do "
               "texto-fonte (1 a 3), em ordem crescente e separados por vírgulas)";
        QTest::newRow("unknown key")
            << TrocaLinha(2, "cor=azul") << "linha 2: chave desconhecida \"cor\"";
        QTest::newRow("repeated key") << TrocaLinha(2, "visor=07")
                                      << "linha 13: a chave \"visor\" aparece de novo (já na "
                                         "linha 2)";
        QTest::newRow("missing key")
            << TrocaLinha(6, nullptr) << "linha 34: falta a chave \"pc\" antes do texto-fonte";
        QTest::newRow("line without a key")
            << TrocaLinha(2, "acc 05")
            << "linha 2: esperada uma linha \"chave=valor\", há \"acc 05\"";
        QTest::newRow("line count not a number")
            << TrocaLinha(35, "fonte=três")
            << "linha 35: valor inválido para \"fonte\": \"três\" (esperado o número de linhas do "
               "texto-fonte)";
        QTest::newRow("truncated before the source")
            << base.left(base.indexOf("memoria.50"))
            << "o arquivo termina na linha 23 sem o texto-fonte: está incompleto";
        QTest::newRow("truncated in the source")
            << base.left(base.indexOf("   OUT 0"))
            << "o arquivo termina na linha 36, antes da linha 2 das 3 do texto-fonte: está "
               "incompleto";
        QTest::newRow("truncated before fim")
            << base.left(base.indexOf("fim\n"))
            << "o arquivo termina na linha 38 sem a linha \"fim\": está incompleto";
        QTest::newRow("a source line more than counted")
            << TrocaLinha(39, "   NOP\nfim")
            << "linha 39: esperada a linha \"fim\" depois das 3 linhas do texto-fonte, há \"   "
               "NOP\"";
        QTest::newRow("text after fim") << base + "\nacc=00\n"
                                        << "linha 41: texto depois de \"fim\"";
    }

    // Each fault named with its line; a quoted value is cut as every
    // message cuts one.
    void erros() {
        QFETCH(QByteArray, texto);
        QFETCH(QString, erro);
        try {
            // The explicit size passes the bytes as they are, without relying on a terminator; the
            // view is valid because texto outlives the call.
            LeSessao(std::string_view(texto.constData(), static_cast<std::size_t>(texto.size())));
            // Reached only when nothing was thrown. An exception of another type is not caught
            // below, so it cannot pass for the expected refusal.
            QFAIL("a sessão foi aceita");
        } catch (const ErroDeSessao& e) {
            // The whole message is compared, so a change of wording in the reader has to be
            // repeated in the table. It is decoded as UTF-8 because of its accents.
            QCOMPARE(QString::fromUtf8(e.what()), erro);
        }
    }

    // A typical session of a 100-line program fits in 8 KB: the source with
    // its comments, the whole memory, the registers and the panel.
    void sessaoTipicaCabeEm8KB() {
        QFile soma(QStringLiteral(DIR_DADOS "/soma.asm"));
        QVERIFY(soma.open(QIODevice::ReadOnly));
        // Trimming drops the final line break, which would otherwise give an empty last line to
        // repeat below.
        const QList<QByteArray> linhas = soma.readAll().trimmed().split('\n');
        TSessaoGravada s;
        for (int i = 0; i < 100; ++i) {
            if (i > 0) s.Fonte += '\n';
            // The file's lines repeat until there are 100. The added comment takes 25 bytes, as
            // the accented letter counts for two, so it alone brings 2500 bytes.
            s.Fonte += linhas[i % linhas.size()].toStdString() + "   ; comentário da linha";
        }
        // As 37 is odd, the 256 products modulo 256 are all different and each byte value appears
        // once; i = 7 gives 259, stored as 3.
        for (int i = 0; i < 256; ++i)
            s.Maquina.Memoria[static_cast<std::size_t>(i)] = (i * 37) & 0xFF;
        s.Maquina.BannerReg = "RESULTADO: 12";
        s.Exercicio = "/usr/share/rarezarizu/exercicios/soma_de_dois_numeros.toml";
        s.Paradas = {4, 17, 60};
        const std::string texto = EscreveSessao(s);
        // Printed before the check, so the size is known also when the limit is exceeded.
        qInfo("uma sessão de 100 linhas tem %zu bytes", texto.size());
        QVERIFY(texto.size() < 8 * 1024);
    }
};

QTEST_APPLESS_MAIN(TstArquivoSessao)
#include "tst_arquivo_sessao.moc"
