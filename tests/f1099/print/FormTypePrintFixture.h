#pragma once
// The 1099-MISC fixture's payers and payees (MiscPrintFixture.h) with the
// print screens of any configured form type: its per-payer form as the print
// selection opens it, and its per-payee form over its amount screen. A test
// adds the amount records of its form type in its own SetUp.
#include "MiscPrintFixture.h"

#include "f1099/entry/AmountScreen.h"
#include "platform/print/Renderer.h"

#include <QDir>
#include <QFile>
#include <functional>

namespace tw::test {

class FormTypePrintFixture : public MiscPrintFixture {
protected:
    explicit FormTypePrintFixture(const f1099::FormPrintConfig& config) : config_(config) {}

    const f1099::FormPrintConfig& config() const { return config_; }

    // The per-payer print form as the print selection opens it for payer `no`.
    f1099::PayerPrintScreen& typePayerScreen(int no = 1) {
        currentPayer(no);
        ScriptedDialogs count;
        count.message("This Payer has", mb::OK);
        ui::Form* selection = ui::Forms::getByName(screens::frm1099PrintSelect);
        EXPECT_EQ(f1099::setUpPrintRun(*f1099::printFormTypeOfCode(config_.code), *selection),
                  f1099::SetupResult::Counted);
        auto* s = dynamic_cast<f1099::PayerPrintScreen*>(ui::Forms::findByName(config_.payerScreen.name));
        EXPECT_NE(s, nullptr);
        return *s;
    }

    // The form type's amount screen of payee `payeeNo` of payer 1, on its
    // amount record `index` (0 the first).
    f1099::AmountScreen& typeAmountScreen(int payeeNo, int index = 0) {
        currentPayer(1);
        auto& payees = ui::Forms::get<f1099::entrytest::PayeeStandIn>();
        payees.datPayees.Refresh();
        payees.goTo(payeeNo);
        payees.Show();
        for (const f1099::PayeeZoomTarget& t : f1099::payeeZoomTable())
            if (QLatin1String(t.screen) == QLatin1String(config_.amountScreen))
                f1099::openPayeeAmountScreen(payees, t, 1, payeeNo);
        settleEvents();
        auto* amounts = dynamic_cast<f1099::AmountScreen*>(ui::Forms::findByName(config_.amountScreen));
        EXPECT_NE(amounts, nullptr);
        amounts->datDollars.Recordset().MoveFirst();
        for (int i = 0; i < index; ++i) amounts->datDollars.Recordset().MoveNext();
        return *amounts;
    }

    // The per-payee print form over that amount screen.
    f1099::PayeePrintScreen& typePayeeScreen(int payeeNo, int index = 0) {
        typeAmountScreen(payeeNo, index).cmdPrint1099.Press();
        settleEvents();
        auto* s = dynamic_cast<f1099::PayeePrintScreen*>(ui::Forms::findByName(config_.payeeScreen.name));
        EXPECT_NE(s, nullptr);
        return *s;
    }

    // The standard prompts of a per-payer copy run of the form type.
    void typePrompts(ScriptedDialogs& d, const QString& department = QString(), bool originals = true) const {
        const QString form = QString::fromLatin1(config_.departmentForm);
        if (department.isEmpty()) {
            d.message("Print " + form + " for all Departments of this Payer?", mb::Yes,
                      "Print Form " + form + " for all Departments or Specify One Department");
        } else {
            d.message("Print " + form + " for all Departments of this Payer?", mb::No);
            d.input("Please enter the Department No. / Name for which to print Form " + form, department,
                    "Enter a Department No. or Name");
        }
        const QString named = QString::fromLatin1(config_.originalsForm);
        d.message("Print Form " + named + " originals only? Yes = Originals only, No = Corrected forms only.",
                  originals ? mb::Yes : mb::No, "Print Form " + named);
    }

    // With TW_PRINT_PNG_DIR set, writes every page of the captured jobs there
    // as PNG files named after `what`, to look at.
    void savePages(const QString& what) const {
        const QString dir = qEnvironmentVariable("TW_PRINT_PNG_DIR");
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        for (size_t j = 0; j < jobs.size(); ++j)
            for (int p = 0; p < int(jobs[j].pages.size()); ++p)
                print::renderPageToImage(jobs[j], p, 100)
                    .save(QStringLiteral("%1/%2-%3-%4.png").arg(dir, what).arg(j).arg(p + 1));
    }

    // Runs `body` with every job printed to a PDF file in the test folder in
    // place of being captured; the page count of each file written, in order.
    std::vector<int> pdfPages(const std::function<void()>& body) {
        const auto sink = print::PrintOutput::captureSink();
        const QString choice = print::PrintOutput::selection();
        const auto prompt = print::PrintOutput::saveAsPrompt();
        QStringList files;
        print::PrintOutput::setCaptureSink({});
        print::PrintOutput::select(print::PrintOutput::pdfFileChoice());
        print::PrintOutput::setSaveAsPrompt([&](const QString& suggested) {
            files << folder.file(QString::number(files.size()) + suggested);
            return files.back();
        });
        body();
        print::PrintOutput::setSaveAsPrompt(prompt);
        if (choice.isEmpty()) print::PrintOutput::selectSystemDefault();
        else print::PrintOutput::select(choice);
        print::PrintOutput::setCaptureSink(sink);
        std::vector<int> pages;
        for (const QString& path : files) {
            QFile f(path);
            pages.push_back(f.open(QIODevice::ReadOnly) ? int(f.readAll().count("/Type /Page\n")) : -1);
        }
        return pages;
    }
    // The message that tells where a PDF file went.
    static void pdfSaved(ScriptedDialogs& d) {
        d.message("The printed output was saved in the PDF file", mb::OK, "Printed to a PDF File");
    }

private:
    const f1099::FormPrintConfig& config_;
};

}  // namespace tw::test
