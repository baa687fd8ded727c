#include "TformHex.h"

#include "uDialogos.h"
#include "uHex.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cstdint>
#include <limits>
#include <string>

TformHex* formHex = nullptr;

namespace {

const QString MsgInconsistente =
    QStringLiteral("Valor digitado inconsistente com a base especificada");

// The first character of S outside Digitos, or npos when all belong.
std::size_t ForaDoConjunto(std::string_view S, std::string_view Digitos) {
    for (std::size_t i = 0; i < S.size(); ++i)
        if (Digitos.find(S[i]) == std::string_view::npos) return i;
    return std::string_view::npos;
}

// Binary digits, each shifted in as the lowest bit; the last 32 count.
int32_t LeBinario(std::string_view S) {
    uint32_t valor = 0;
    for (char c : S)
        valor = (valor << 1) | static_cast<uint32_t>(c - '0');
    return static_cast<int32_t>(valor);
}

// Decimal digits read as a 64-bit number whose low 32 bits are kept. False
// when the text is empty or the number is above the largest 64-bit value.
bool LeDecimal(std::string_view S, int32_t& Valor) {
    if (S.empty()) return false;
    constexpr uint64_t maximo = std::numeric_limits<int64_t>::max();
    uint64_t v = 0;
    for (char c : S) {
        const uint64_t digito = static_cast<uint64_t>(c - '0');
        if (v > (maximo - digito) / 10) return false;
        v = v * 10 + digito;
    }
    Valor = static_cast<int32_t>(static_cast<uint32_t>(v));
    return true;
}

std::string EmBinario16(int32_t Valor) {
    std::string texto(16, '0');
    for (int bit = 0; bit < 16; ++bit)
        if (Valor & (1 << bit)) texto[15 - bit] = '1';
    return texto;
}

} // namespace

TformHex::TformHex(QWidget* pai) : QWidget(pai, Qt::Window | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("formHex"));
    setWindowTitle(QStringLiteral("Conversão entre bases"));

    Edit1 = new QLineEdit(QStringLiteral("0"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMinimumWidth(150);

    l_resposta = new QLabel(QStringLiteral("0000"), this);
    l_resposta->setObjectName(QStringLiteral("l_resposta"));
    l_resposta->setTextFormat(Qt::PlainText);
    l_resposta->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont negrito = l_resposta->font();
    negrito.setBold(true);
    negrito.setPointSizeF(negrito.pointSizeF() * 1.2);
    l_resposta->setFont(negrito);

    Button1 = new QPushButton(QStringLiteral("Converter"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);

    auto radio = [](const QString& legenda, const char* nome, QGroupBox* grupo) {
        auto* r = new QRadioButton(legenda, grupo);
        r->setObjectName(QString::fromLatin1(nome));
        return r;
    };
    GroupBox1 = new QGroupBox(QStringLiteral("De"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    de_binario = radio(QStringLiteral("Binário"), "de_binario", GroupBox1);
    de_decimal = radio(QStringLiteral("Decimal"), "de_decimal", GroupBox1);
    de_hexa = radio(QStringLiteral("Hexadecimal"), "de_hexa", GroupBox1);
    de_decimal->setChecked(true);

    GroupBox2 = new QGroupBox(QStringLiteral("Para"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    para_binario = radio(QStringLiteral("Binário"), "para_binario", GroupBox2);
    para_decimal = radio(QStringLiteral("Decimal"), "para_decimal", GroupBox2);
    para_hexa = radio(QStringLiteral("Hexadecimal"), "para_hexa", GroupBox2);
    para_hexa->setChecked(true);

    for (QGroupBox* grupo : {GroupBox1, GroupBox2}) {
        auto* coluna = new QVBoxLayout(grupo);
        for (QObject* filho : grupo->children())
            if (auto* r = qobject_cast<QRadioButton*>(filho)) coluna->addWidget(r);
    }

    // Edit on top, answer below it, button at the bottom; the two groups of
    // bases side by side to the right.
    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(Edit1);
    esquerda->addWidget(l_resposta);
    esquerda->addStretch(1);
    esquerda->addWidget(Button1);

    auto* principal = new QHBoxLayout(this);
    principal->addLayout(esquerda);
    principal->addWidget(GroupBox1);
    principal->addWidget(GroupBox2);

    setTabOrder(Edit1, Button1);
    connect(Button1, &QPushButton::clicked, this, &TformHex::Button1Click);
    resize(sizeHint());
}

void TformHex::Button1Click() {
    const std::string lido = Edit1->text().toStdString();
    const std::string_view texto = Apara(lido);

    int32_t valor = 0;
    if (de_binario->isChecked()) {
        if (ForaDoConjunto(texto, TabBin) != std::string_view::npos) {
            Dialogos::Mensagem(this, MsgInconsistente);
            return;
        }
        valor = LeBinario(texto);
    } else if (de_decimal->isChecked()) {
        if (ForaDoConjunto(texto, TabDec) != std::string_view::npos) {
            Dialogos::Mensagem(this, MsgInconsistente);
            return;
        }
        if (!LeDecimal(texto, valor))
            throw ErroDeAcao(
                QStringLiteral("'%1' não é um número inteiro válido")
                    .arg(QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()))));
    } else {
        std::string maiusculo(texto);
        for (char& c : maiusculo)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (ForaDoConjunto(maiusculo, TabHex) != std::string_view::npos) {
            Dialogos::Mensagem(this, MsgInconsistente);
            return;
        }
        valor = HexToInt(maiusculo);
    }

    std::string resposta;
    if (para_binario->isChecked())
        resposta = EmBinario16(valor);
    else if (para_decimal->isChecked())
        resposta = std::to_string(valor);
    else
        resposta = IntToHex(valor, 4);
    l_resposta->setText(QString::fromStdString(resposta));
}
