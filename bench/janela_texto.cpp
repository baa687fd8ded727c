// A bare Qt 6 window that shows one line of text: the second floor of
// bench/inicio.sh, the start of any window that draws a text at all (the
// fonts found, loaded and shaped).

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel janela(QStringLiteral("vazia"));
    janela.setWindowTitle(QStringLiteral("vazia"));
    janela.resize(800, 600);
    janela.show();
    return QApplication::exec();
}
