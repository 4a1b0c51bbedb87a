#pragma once
// Answers the program's message and input boxes from a script. Every box
// must be expected, in order, with (part of) its text and its title; a box
// that was not expected fails the test and is answered with its last button.
#include "platform/ui/Dialogs.h"

#include <deque>
#include <vector>
#include <gtest/gtest.h>

namespace tw::test {

class ScriptedDialogs : public ui::DialogService {
public:
    struct Expect {
        enum Kind { Message, Input, Color, Printer, SaveFile, Folder } kind = Message;
        QString textContains;
        QString title;      // exact, when not empty
        int answer = 0;     // message: button; printer: index; color: 1 ok / 0 cancel
        QString text;       // input answer, file or folder name
        ui::VbColor color = 0;
    };

    ScriptedDialogs() : previous_(ui::installDialogService(std::unique_ptr<ui::DialogService>(new Forward(this)))) {}
    ~ScriptedDialogs() override {
        ui::installDialogService(std::move(previous_));
        for (const auto& e : script_) ADD_FAILURE() << "expected box never shown: " << e.textContains.toStdString();
    }

    ScriptedDialogs& message(const QString& textContains, int answer, const QString& title = QString()) {
        script_.push_back({Expect::Message, textContains, title, answer, QString(), 0});
        return *this;
    }
    ScriptedDialogs& input(const QString& textContains, const QString& answer, const QString& title = QString()) {
        script_.push_back({Expect::Input, textContains, title, 0, answer, 0});
        return *this;
    }
    ScriptedDialogs& color(bool ok, ui::VbColor c) {
        script_.push_back({Expect::Color, QString(), QString(), ok ? 1 : 0, QString(), c});
        return *this;
    }
    ScriptedDialogs& printer(int index) {
        script_.push_back({Expect::Printer, QString(), QString(), index, QString(), 0});
        return *this;
    }
    ScriptedDialogs& saveFile(const QString& path) {
        script_.push_back({Expect::SaveFile, QString(), QString(), 0, path, 0});
        return *this;
    }
    ScriptedDialogs& folder(const QString& path) {
        script_.push_back({Expect::Folder, QString(), QString(), 0, path, 0});
        return *this;
    }

    // What was shown, in order: "title|text".
    QStringList shown;
    // The last message box request, for checks of buttons and icon.
    ui::MessageBoxRequest lastMessage;
    // Every message box request, in order.
    std::vector<ui::MessageBoxRequest> messages;
    bool done() const { return script_.empty(); }

    int messageBox(const ui::MessageBoxRequest& r) override {
        shown << r.title + '|' + r.prompt + (r.details.isEmpty() ? QString() : '\n' + r.details);
        lastMessage = r;
        messages.push_back(r);
        Expect e;
        if (!take(Expect::Message, r.prompt, r.title, e)) return r.buttons() == ui::mb::OKOnly ? ui::mb::OK : ui::mb::Cancel;
        return e.answer;
    }
    QString inputBox(const ui::InputBoxRequest& r) override {
        shown << r.title + '|' + r.prompt;
        lastInputDefault = r.defaultText;
        inputDefaults << r.defaultText;
        Expect e;
        if (!take(Expect::Input, r.prompt, r.title, e)) return QString();
        return e.text;
    }
    bool chooseColor(ui::VbColor, ui::VbColor& chosen) override {
        Expect e;
        if (!take(Expect::Color, QString(), QString(), e)) return false;
        if (e.answer) chosen = e.color;
        return e.answer != 0;
    }
    int choosePrinter(const QStringList& choices, int) override {
        printerChoices = choices;
        Expect e;
        return take(Expect::Printer, QString(), QString(), e) ? e.answer : -1;
    }
    QString saveFileName(const QString&, const QString& suggested, const QString&) override {
        lastSuggestedFile = suggested;
        Expect e;
        return take(Expect::SaveFile, QString(), QString(), e) ? e.text : QString();
    }
    QString chooseFolder(const QString&, const QString&) override {
        Expect e;
        return take(Expect::Folder, QString(), QString(), e) ? e.text : QString();
    }

    QString lastInputDefault;
    QStringList inputDefaults;  // what every input box offered, in order
    QString lastSuggestedFile;
    QStringList printerChoices;

private:
    // Keeps the scripted object owned by the test while the layer holds a forwarder.
    class Forward : public ui::DialogService {
    public:
        explicit Forward(ScriptedDialogs* s) : s_(s) {}
        int messageBox(const ui::MessageBoxRequest& r) override { return s_->messageBox(r); }
        QString inputBox(const ui::InputBoxRequest& r) override { return s_->inputBox(r); }
        bool chooseColor(ui::VbColor i, ui::VbColor& c) override { return s_->chooseColor(i, c); }
        bool chooseColorBeside(ui::VbColor i, ui::VbColor& c, const QRect& r) override {
            return s_->chooseColorBeside(i, c, r);
        }
        int choosePrinter(const QStringList& c, int i) override { return s_->choosePrinter(c, i); }
        QString saveFileName(const QString& t, const QString& s, const QString& f) override { return s_->saveFileName(t, s, f); }
        QString chooseFolder(const QString& t, const QString& s) override { return s_->chooseFolder(t, s); }

    private:
        ScriptedDialogs* s_;
    };

    bool take(Expect::Kind kind, const QString& text, const QString& title, Expect& out) {
        if (script_.empty()) {
            ADD_FAILURE() << "unexpected box: [" << title.toStdString() << "] " << text.toStdString();
            return false;
        }
        out = script_.front();
        script_.pop_front();
        EXPECT_EQ(int(out.kind), int(kind)) << "box of another kind: " << text.toStdString();
        if (!out.textContains.isEmpty()) {
            EXPECT_TRUE(text.contains(out.textContains)) << "box text: " << text.toStdString()
                                                         << "\nexpected to contain: " << out.textContains.toStdString();
        }
        if (!out.title.isEmpty()) {
            EXPECT_EQ(title.toStdString(), out.title.toStdString());
        }
        return true;
    }

    std::deque<Expect> script_;
    std::unique_ptr<ui::DialogService> previous_;
};

}  // namespace tw::test
