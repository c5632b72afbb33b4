// wardbook/editors/signature_date_popup.h: TForm49, a date of the expert
// commission's documents as day, genitive month and year: the notice's date
// of signature and the referral's dates of issue and of observation.
#pragma once

#include "platform/ui/ui.h"
#include "wardbook/editors/editor_protocol.h"

namespace wardbook {

class TForm49 : public ui::TForm {
public:
    TForm49();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Вставить"};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Закрыть"};
    ui::TGroupBox GroupBox1{this, "GroupBox1", "Дата подписи", ui::alClient};
    ui::TLabel Label1{GroupBox1, "Label1", "Число"};
    ui::TEdit Edit72{GroupBox1, "Edit72"};
    ui::TLabel Label2{GroupBox1, "Label2", "Месяц"};
    ui::TComboBox ComboBox41{GroupBox1, "ComboBox41"};
    ui::TLabel Label3{GroupBox1, "Label3", "Год"};
    ui::TEdit Edit73{GroupBox1, "Edit73"};

    // The holder's day, month and year of slot n (the form's Tag):
    // 0 the notice's signature, 1 the referral's issue, 2 its observation
    // since; nullptr names outside.
    struct TDateFields {
        const char* day = nullptr;
        const char* month = nullptr;
        const char* year = nullptr;
        int anchor = -1;
    };
    static TDateFields FieldsOf(int slot);
    void ToolButton1Click();
};

extern TForm49* Form49;

}  // namespace wardbook
