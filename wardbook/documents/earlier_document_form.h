// wardbook/documents/earlier_document_form.h: TForm48, the patient's earlier
// documents of one type (regional coupon, coupon, control card and the two
// epicrises), browsed by year with each one's view page, and the copy of
// the chosen one's record over the entry the document tree shows.
#pragma once

#include <string>

#include "platform/ui/ui.h"

namespace wardbook {

class TForm48 : public ui::TForm {
public:
    TForm48();

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", "Вставить"};
    ui::TToolButton ToolButton46{ToolBar1, "ToolButton46", "Закрыть"};
    ui::TPanel Panel1{this, "Panel1", ui::alLeft, 140};
    ui::TComboBox ComboBox1{Panel1, "ComboBox1", ui::alTop, 22};  // years
    ui::TListBox ListBox1{Panel1, "ListBox1", ui::alClient};      // entry dates of the year
    ui::TWebBrowser WebBrowser1{this, "WebBrowser1", ui::alClient};

    ui::TActionList ActionList1{this, "ActionList1"};
    ui::TAction ActIniForm{ActionList1, "ActIniForm"};
    ui::TAction ActInsert{ActionList1, "ActInsert"};

    // The document type of the slot in Tag (0 regional coupon, 1 coupon,
    // 2 control card, 3 epicrisis of dispensary registration, 4 year
    // epicrisis); -1 for another Tag.
    int DocumentType() const;
    std::string YearText() const { return ComboBox1.Text(); }

    // Year choice: the entries of the slot's type in that year, the last
    // one chosen.
    void ComboBox1Click();
    // Entry choice: its view page in the browser.
    void ListBox1Click();

private:
    void IniForm();
    // The chosen entry's record over the shown entry's, which the tree then
    // loads and shows again; the form closes.
    void Insert();
};

extern TForm48* Form48;

}  // namespace wardbook
