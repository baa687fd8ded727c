// The symbol table over a few hundred generated names: mixed case, digits,
// underscores, accented letters in UTF-8 and bytes that are no UTF-8.
// Names that differ only in ASCII letter case are one name; any other
// difference makes two. The listed order is the one the collation says.

#include "uAssemb.h"

#include <QByteArray>
#include <QCollator>
#include <QLocale>
#include <QTest>

#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// The pieces a name is made of. Each accented letter comes in both cases,
// and the two bytes FF and FE (never valid in UTF-8) read alike to Qt.
const std::vector<std::string> Pecas = {"A",        "b",        "C",        "x",        "Y",
                                        "z",        "0",        "1",        "9",        "_",
                                        "\xc3\xa9", "\xc3\x89", "\xc3\xa7", "\xc3\x87", "\xc3\xa3",
                                        "\xc3\xbc", "\xff",     "\xfe",     "\xc3"};

// The same name with its ASCII letters folded to upper case: the test's own
// notion of "the same name".
QByteArray Dobrada(const std::string& Nome) {
    return QByteArray::fromStdString(Nome).toUpper();
}

// Fixed-seed names, none two the same once their ASCII letters are folded.
// Every tenth name also comes with a twin that differs from it only outside
// ASCII: its FF bytes as FE, or its "é" as "É".
std::vector<std::string> GeraNomes() {
    std::mt19937 gerador(20240611u);
    std::uniform_int_distribution<std::size_t> peca(0, Pecas.size() - 1);
    std::uniform_int_distribution<int> tamanho(1, 7);
    std::vector<std::string> nomes;
    std::set<QByteArray> vistos;
    auto junta = [&](const std::string& Nome) {
        if (vistos.insert(Dobrada(Nome)).second) nomes.push_back(Nome);
    };
    for (int i = 0; i < 300; ++i) {
        std::string nome;
        for (int n = tamanho(gerador); n > 0; --n)
            nome += Pecas[peca(gerador)];
        junta(nome);
        if (i % 10 == 0) {
            std::string gemeo = nome + "\xff";
            junta(gemeo);
            gemeo.back() = '\xfe';
            junta(gemeo);
            std::string acento = nome + "\xc3\xa9";
            junta(acento);
            acento.back() = '\x89';
            junta(acento);
        }
    }
    return nomes;
}

// Name with the case of each ASCII letter flipped where the bit of Mascara
// (taken in turn) is set.
std::string OutraCaixa(std::string Nome, unsigned Mascara) {
    for (std::size_t i = 0; i < Nome.size(); ++i) {
        char& c = Nome[i];
        const bool troca = (Mascara >> (i % 32)) & 1u;
        if (!troca) continue;
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return Nome;
}

QString Texto(const std::string& Nome) {
    return QString::fromUtf8(Nome.data(), static_cast<qsizetype>(Nome.size()));
}

} // namespace

class TstTabSimbolos : public QObject {
    Q_OBJECT

    const std::vector<std::string> nomes = GeraNomes();

  private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Every name gets its own entry and is found again in any letter-case
    // spelling; no other spelling adds it twice.
    void NomesSaoBytesSemCaixaAscii() {
        QVERIFY(nomes.size() > 300);
        const TOrdemNomes ordem;
        TTabSimbolos tabela(ordem);
        for (std::size_t i = 0; i < nomes.size(); ++i) {
            const auto n = static_cast<int32_t>(i);
            QVERIFY2(tabela.Insere(nomes[i], {n, n + 1000}), nomes[i].c_str());
        }
        QCOMPARE(tabela.Tamanho(), nomes.size());

        for (std::size_t i = 0; i < nomes.size(); ++i) {
            for (unsigned mascara : {0u, 0xFFFFFFFFu, 0x55555555u, 0xA3C1u}) {
                const std::string grafia = OutraCaixa(nomes[i], mascara);
                const TInfoSimbolo* info = tabela.Busca(grafia);
                QVERIFY2(info, grafia.c_str());
                QCOMPARE(info->Linha, static_cast<int32_t>(i));
                QCOMPARE(info->Ender, static_cast<int32_t>(i) + 1000);
                QVERIFY(!tabela.Insere(grafia, {-1, -1}));
            }
        }
        QCOMPARE(tabela.Tamanho(), nomes.size());

        // Twins that differ only outside ASCII are not found for each other.
        TTabSimbolos duas(ordem);
        QVERIFY(duas.Insere("A\xff", {0, 0}));
        QVERIFY(!duas.Busca("A\xfe"));
        QVERIFY(!duas.Busca("A\xef\xbf\xbd"));
        QVERIFY(duas.Insere("\xc3\xa9xito", {1, 1}));
        QVERIFY(!duas.Busca("\xc3\x89XITO"));
    }

    // The listing order is every name once, ascending: by the collation
    // without regard to case, ties broken by the bytes of the names with
    // their ASCII letters folded; or, for the plain order, by those bytes
    // alone with ASCII letters in lower case.
    void EmOrdem_data() {
        QTest::addColumn<QString>("local"); // empty: the plain order

        QTest::newRow("ASCII") << QString();
        QTest::newRow("C") << "C";
        QTest::newRow("pt_BR") << "pt_BR";
        QTest::newRow("de_DE") << "de_DE";
    }
    void EmOrdem() {
        QFETCH(QString, local);
        std::unique_ptr<TOrdemNomes> ordem = std::make_unique<TOrdemNomes>();
        if (!local.isEmpty()) {
            QLocale::setDefault(QLocale(local));
            ordem = OrdemDoLocal();
        }
        QCollator colacao{QLocale(local)};
        colacao.setCaseSensitivity(Qt::CaseInsensitive);

        TTabSimbolos tabela(*ordem);
        // Defined in reverse, so the order of definition is no help.
        for (std::size_t i = nomes.size(); i-- > 0;)
            QVERIFY(tabela.Insere(nomes[i], {static_cast<int32_t>(i), 0}));

        const std::vector<const TTabSimbolos::TEntrada*> lista = tabela.EmOrdem();
        QCOMPARE(lista.size(), nomes.size());
        std::set<std::string> listados;
        for (const TTabSimbolos::TEntrada* e : lista)
            listados.insert(e->Nome);
        QCOMPARE(listados.size(), nomes.size());

        int empates = 0;
        for (std::size_t i = 1; i < lista.size(); ++i) {
            const std::string& a = lista[i - 1]->Nome;
            const std::string& b = lista[i]->Nome;
            bool antes;
            if (local.isEmpty()) {
                const QByteArray x = QByteArray::fromStdString(a).toLower();
                const QByteArray y = QByteArray::fromStdString(b).toLower();
                antes = x < y;
            } else {
                const int c = colacao.compare(Texto(a), Texto(b));
                if (c == 0) ++empates;
                antes = c < 0 || (c == 0 && Dobrada(a) < Dobrada(b));
            }
            QVERIFY2(
                antes,
                qPrintable(QString("%1 listed before %2")
                               .arg(QString::fromLatin1(QByteArray::fromStdString(a).toHex()),
                                    QString::fromLatin1(QByteArray::fromStdString(b).toHex()))));
        }
        // The generated names do hold names that the collation calls equal.
        if (!local.isEmpty()) QVERIFY(empates > 0);
    }
};

QTEST_APPLESS_MAIN(TstTabSimbolos)
#include "tst_tabsimbolos.moc"
