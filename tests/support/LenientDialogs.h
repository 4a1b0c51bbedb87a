#pragma once
// Answers every box as a user walking a whole road through the screens
// would: OK and Yes to every question, and the queued texts of the input
// boxes in turn. For end-to-end tests, where scripting each box would only
// restate the screens' own tests.
#include "platform/ui/Dialogs.h"

#include <deque>

namespace tw::test {

class LenientDialogs : public ui::DialogService {
public:
    std::deque<QString> typed;
    QStringList shown;
    int messageBox(const ui::MessageBoxRequest& r) override {
        shown << r.prompt;
        return agreeingAnswer(r);
    }
    QString inputBox(const ui::InputBoxRequest&) override { return nextTyped(); }
    bool chooseColor(ui::VbColor, ui::VbColor&) override { return false; }
    int choosePrinter(const QStringList&, int) override { return -1; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }

protected:
    // OK, or Yes where the box asks a question.
    static int agreeingAnswer(const ui::MessageBoxRequest& r) {
        if (r.buttons() == ui::mb::OKCancel) return ui::mb::OK;
        if (r.buttons() == ui::mb::YesNo || r.buttons() == ui::mb::YesNoCancel) return ui::mb::Yes;
        return ui::mb::OK;
    }
    // The next queued text; empty when none is left.
    QString nextTyped() {
        if (typed.empty()) return {};
        QString t = typed.front();
        typed.pop_front();
        return t;
    }
};

}  // namespace tw::test
