// The yardstick of the start-up measurement: the least a Qt Widgets program
// of the game's kind shows, a window with a menu and a board-sized picture.
// scripts/measure-startup.sh times how long it takes to be mapped.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    constexpr int kBoardPixels = 20 * 39;
    QPixmap board(kBoardPixels, kBoardPixels);
    board.fill(Qt::darkGray);
    QPainter painter(&board);
    for (int k = 0; k <= kBoardPixels; k += 39) {
        painter.drawLine(k, 0, k, kBoardPixels);
        painter.drawLine(0, k, kBoardPixels, k);
    }
    painter.end();
    QMainWindow window;
    window.setWindowTitle("Bare");
    QMenu* menu = window.menuBar()->addMenu("Spiel");
    menu->addAction("Beenden", &application, &QApplication::quit);
    auto* picture = new QLabel(&window);
    picture->setPixmap(board);
    window.setCentralWidget(picture);
    window.show();
    return QApplication::exec();
}
