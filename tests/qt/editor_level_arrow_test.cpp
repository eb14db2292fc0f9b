// The level-number arrow of the real editor menu, held down while the
// game asks "Änderungen verwerfen?" in a real message box: the box takes
// the mouse, so its release never reaches the scroll bar. The number must
// move one step at most, and "Nein" must not bring the question back.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>

#include "qt/real_windows_game.h"

namespace talvenmoor::testing {
namespace {

class LevelArrow : public RealWindowsGame {
protected:
    void SetUp() override {
        open({{"k_bx"}, 0, 0, {0, 0, 0}, 1, true}, [this] {
            app->Form4.Command1.click();
            app->Form2.Command1[1].click();  // "Level bearbeiten"
            app->Form1.Command2[0].click();  // "Disk"
            app->Form3.Text1.type("ungespeichert");
        });
    }

    // Presses the right arrow of the level number and keeps it held; every
    // question that comes up is answered with `answer` after a second.
    void holdRightArrow(const QString& answer) {
        QTimer answering;
        answering.setInterval(1000);
        QObject::connect(&answering, &QTimer::timeout, [this, &answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            questions.push_back(box->text().toStdString());
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == answer) button->click();
            }
        });
        answering.start();
        auto* arrow = binding->widgetOf(app->Form3)->findChild<QScrollBar*>("HScroll1");
        ASSERT_NE(arrow, nullptr);
        const QPointF at(arrow->width() - 4, arrow->height() / 2);
        QMouseEvent press(QEvent::MouseButtonPress, at, arrow->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(arrow, &press);
        // Long enough for the held arrow to repeat many times.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 2500) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    std::vector<std::string> questions;
};

TEST_F(LevelArrow, JaMovesOneLevelOnly) {
    holdRightArrow("Ja");
    EXPECT_EQ(questions, std::vector<std::string>{"Änderungen verwerfen?"});
    EXPECT_EQ(app->Form3.HScroll1.value(), 2);
    EXPECT_EQ(app->Form3.Label1.caption, " 02");
    EXPECT_EQ(binding->widgetOf(app->Form3)->findChild<QScrollBar*>("HScroll1")->value(), 2);
}

TEST_F(LevelArrow, NeinAsksOnceAndKeepsTheWork) {
    holdRightArrow("Nein");
    EXPECT_EQ(questions, std::vector<std::string>{"Änderungen verwerfen?"});
    EXPECT_EQ(app->Form3.HScroll1.value(), 1);
    EXPECT_EQ(app->Form3.Label1.caption, " 01");
    EXPECT_EQ(app->Form3.Text1.text, "ungespeichert");
}

}  // namespace
}  // namespace talvenmoor::testing
