// What a screen reader or switch user meets on the real windows: option
// buttons report themselves as radio buttons, check boxes as check boxes,
// and their accessibility action does what a mouse click does.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCoreApplication>

#include "qt/qt_binding.h"
#include "shell/startup.h"
#include "storage/data_file.h"
#include "support/game_fixture.h"

namespace talvenmoor::testing {
namespace {

class Accessibility : public ::testing::Test {
protected:
    void SetUp() override {
        f.install();
        binding = std::make_unique<QtBinding>(*f.app);
        binding->dispatch([this] {
            Main(*f.app);
            f.app->Form4.Command1.click();
        });
    }

    QAbstractButton& widget(const Control& control) {
        auto* found = binding->widgetOf(f.app->Form2)->findChild<QAbstractButton*>(QString::fromStdString(control.name));
        EXPECT_NE(found, nullptr) << control.name;
        return *found;
    }

    QAccessible::Role role(const Control& control) {
        return QAccessible::queryAccessibleInterface(&widget(control))->role();
    }

    // What an assistive tool does: the control's own action, then the event
    // loop runs on.
    void toggle(const Control& control) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&widget(control));
        ASSERT_NE(face->actionInterface(), nullptr) << control.name;
        ASSERT_TRUE(face->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()))
            << control.name;
        face->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCoreApplication::processEvents();
    }

    GameFixture f;
    std::unique_ptr<QtBinding> binding;
};

TEST_F(Accessibility, OptionsAreRadioButtonsAndChecksCheckBoxes) {
    MenuWindow& menu = f.app->Form2;
    for (const auto& option : menu.Option1) EXPECT_EQ(role(option), QAccessible::RadioButton) << option.name;
    for (const auto& option : menu.Option2) EXPECT_EQ(role(option), QAccessible::RadioButton) << option.name;
    for (const CheckBox* check : {&menu.Check1, &menu.Check2, &menu.Check3}) {
        EXPECT_EQ(role(*check), QAccessible::CheckBox) << check->name;
    }
}

TEST_F(Accessibility, ToggleActionWorksAsAClick) {
    MenuWindow& menu = f.app->Form2;
    binding->dispatch([&menu] { menu.Command6[0].click(); });  // the settings page
    ASSERT_TRUE(menu.Option2[0].value());
    toggle(menu.Option2[2]);
    EXPECT_TRUE(menu.Option2[2].value());
    EXPECT_FALSE(menu.Option2[0].value());
    EXPECT_EQ(f.app->Form1.Image1[0].place.height, 285) << "the small sprites are in the board window";
    EXPECT_TRUE(widget(menu.Option2[2]).isChecked());
    EXPECT_FALSE(widget(menu.Option2[0]).isChecked());

    toggle(menu.Check2);
    EXPECT_EQ(menu.Check2.value(), 0);
    toggle(menu.Check2);
    EXPECT_EQ(menu.Check2.value(), 1);
    toggle(menu.Check3);
    EXPECT_EQ(f.app->playState, kNoRecording);

    binding->dispatch([&menu] { menu.Command6[2].click(); });  // the level page
    toggle(menu.Option1[1]);
    EXPECT_TRUE(menu.Option1[1].value());
    EXPECT_EQ(f.app->bankOffset, kOwnBank);
}

// A click on the option already selected still runs its handler, once.
TEST_F(Accessibility, MouseClickOnTheSelectedOptionRunsItsHandlerOnce) {
    MenuWindow& menu = f.app->Form2;
    int clicks = 0;
    const auto handler = menu.Option1[0].onClick;
    menu.Option1[0].onClick = [&clicks, handler] {
        ++clicks;
        handler();
    };
    widget(menu.Option1[0]).click();
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 1);
    widget(menu.Option1[1]).click();
    widget(menu.Option1[0]).click();
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(f.app->bankOffset, kClassicBank);
}

}  // namespace
}  // namespace talvenmoor::testing
