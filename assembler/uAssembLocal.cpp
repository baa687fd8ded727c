// The assembler's two needs from the user's locale: the collation order of
// the symbol table and today's date. Qt stays inside this file.

#include "uAssemb.h"

#include <QCollator>
#include <QDate>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <memory>

namespace {

bool SoAscii(std::string_view nome) {
    for (char c : nome)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

QString Texto(std::string_view nome) {
    return QString::fromUtf8(nome.data(), static_cast<qsizetype>(nome.size()));
}

// Names without regard to letter case, in the locale's collation order.
// Chave folds case fully; the collator compares at a strength that ignores
// case, so names with equal keys also compare equal.
class TOrdemLocal : public TOrdemNomes {
  public:
    TOrdemLocal() : collator(QLocale()) { collator.setCaseSensitivity(Qt::CaseInsensitive); }

    std::string Chave(std::string_view Nome) const override {
        // Names reach the table with their ASCII letters already in upper
        // case; only the others need the full case folding.
        if (SoAscii(Nome)) return TOrdemNomes::Chave(Nome);
        return TOrdemNomes::Chave(Texto(Nome).toCaseFolded().toStdString());
    }

    int Compara(std::string_view A, std::string_view B) const override {
        if (A == B) return 0;
        // Names are short and mostly ASCII: those are widened on the stack,
        // without the cost of building a QString.
        char16_t a[64], b[64];
        if (A.size() <= 64 && B.size() <= 64 && SoAscii(A) && SoAscii(B)) {
            std::copy(A.begin(), A.end(), a);
            std::copy(B.begin(), B.end(), b);
            return collator.compare(QStringView(a, static_cast<qsizetype>(A.size())),
                                    QStringView(b, static_cast<qsizetype>(B.size())));
        }
        return collator.compare(Texto(A), Texto(B));
    }

  private:
    QCollator collator;
};

} // namespace

std::unique_ptr<TOrdemNomes> OrdemDoLocal() {
    return std::make_unique<TOrdemLocal>();
}

std::string DataDeHoje() {
    const QLocale local;
    QString formato = local.dateFormat(QLocale::ShortFormat);
    // Some locales (the plain "C" one among them) name the month in their
    // short form; the listing keeps to numbers.
    if (formato.contains(QStringLiteral("MMM"))) formato = QStringLiteral("yyyy-MM-dd");
    return local.toString(QDate::currentDate(), formato).toStdString();
}
