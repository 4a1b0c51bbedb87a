#include <QApplication>
#include <QLabel>
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel l(QStringLiteral("Tarnwell 1099/W-2"));
    l.show();
    return app.exec();
}
