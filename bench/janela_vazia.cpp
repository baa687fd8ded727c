// A bare Qt 6 window, the floor against which the program's start is
// measured (bench/inicio.sh).

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget janela;
    janela.setWindowTitle(QStringLiteral("vazia"));
    janela.resize(800, 600);
    janela.show();
    return QApplication::exec();
}
