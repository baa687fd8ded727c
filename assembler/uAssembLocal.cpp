// The assembler's two needs from the user's locale: the collation order of
// the symbol table and today's date. Both take QLocale's default locale,
// which is the system's unless the program (or a test) set another with
// QLocale::setDefault. Qt stays inside this file.

#include "uAssemb.h"

#include <QCollator>
#include <QDate>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <iterator>
#include <memory>

namespace {

bool Ascii(std::string_view Nome) {
    return std::all_of(Nome.begin(), Nome.end(),
                       [](char C) { return static_cast<unsigned char>(C) < 0x80; });
}

QString Texto(std::string_view Nome) {
    return QString::fromUtf8(Nome.data(), static_cast<qsizetype>(Nome.size()));
}

// Names in the locale's collation order, without regard to letter case.
// Bytes that are no valid UTF-8 all read as the replacement character, so
// the collator may call different names equal; the table then orders them
// by their bytes.
class TOrdemLocal : public TOrdemNomes {
  public:
    TOrdemLocal() : collator(QLocale()) { collator.setCaseSensitivity(Qt::CaseInsensitive); }

    int Compara(std::string_view A, std::string_view B) const override {
        // Most names are short and ASCII: those are widened on the stack
        // instead of decoded into two new strings for every comparison.
        char16_t a[32], b[32];
        if (Ascii(A) && Ascii(B) && A.size() <= std::size(a) && B.size() <= std::size(b)) {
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
