// wardbook/documents/year_epicrisis_form.h: TForm30, the epicrisis for the
// year of a patient under dispensary observation (type 15): its holder and,
// opened from its edit page, its editor, with the small table of the
// specialists' consultations.
#pragma once

#include "platform/ui/ui.h"
#include "wardbook/documents/epicrisis_form.h"
#include "wardbook/editors/table_editor.h"

namespace wardbook {

inline constexpr int kYearEpicrisisLines = 35;

class TForm30 : public TEpicrisisHolder, public TRowTable {
public:
    TForm30();

    int DocumentType() const override;

    ui::TToolButton ToolButton25{ToolBar1, "ToolButton25", "Отметить все флажки"};
    ui::TToolButton ToolButton28{ToolBar1, "ToolButton28", "Инвертировать все флажки"};

    ui::TGroupBox GroupBox3{Panel2, "GroupBox3", "Дата постановки на учет", ui::alLeft, 200};
    ui::TMaskEdit MaskEdit2{GroupBox3, "MaskEdit2", "!99/99/00;1;_"};
    ui::TToolBar ToolBar7{GroupBox3, "ToolBar7", ui::alNone};
    ui::TToolButton ToolButton24{ToolBar7, "ToolButton24", "Календарь"};

    ui::TCheckBox CheckBox1{TabSheet1, "CheckBox1", "Проводились исследования"};
    ui::TToolBar ToolBar8{TabSheet1, "ToolBar8", ui::alNone};
    ui::TToolButton ToolButton4{ToolBar8, "ToolButton4", "Редактор"};
    ui::TToolButton ToolButton5{ToolBar8, "ToolButton5", "Шаблоны"};
    ui::TMemo Memo2{TabSheet1, "Memo2"};
    ui::TCheckBox CheckBox2{TabSheet1, "CheckBox2", "Санация полости рта"};
    ui::TToolBar ToolBar9{TabSheet1, "ToolBar9", ui::alNone};
    ui::TToolButton ToolButton6{ToolBar9, "ToolButton6", "Редактор"};
    ui::TToolButton ToolButton7{ToolBar9, "ToolButton7", "Шаблоны"};
    ui::TMemo Memo1{TabSheet1, "Memo1"};

    ui::TTabSheet TabSheet2{PageControl1, "TabSheet2", "Лечение"};
    ui::TCheckBox CheckBox3{TabSheet2, "CheckBox3", "Характер лечения"};
    ui::TToolBar ToolBar10{TabSheet2, "ToolBar10", ui::alNone};
    ui::TToolButton ToolButton9{ToolBar10, "ToolButton9", "Редактор"};
    ui::TToolButton ToolButton10{ToolBar10, "ToolButton10", "Шаблоны"};
    ui::TMemo Memo3{TabSheet2, "Memo3"};
    ui::TCheckBox CheckBox4{TabSheet2, "CheckBox4", "Пребывание в стационаре"};
    ui::TToolBar ToolBar11{TabSheet2, "ToolBar11", ui::alNone};
    ui::TToolButton ToolButton11{ToolBar11, "ToolButton11", "Редактор"};
    ui::TToolButton ToolButton12{ToolBar11, "ToolButton12", "Шаблоны"};
    ui::TMemo Memo4{TabSheet2, "Memo4"};
    ui::TCheckBox CheckBox5{TabSheet2, "CheckBox5", "Санитарно-курортное лечение"};
    ui::TToolBar ToolBar12{TabSheet2, "ToolBar12", ui::alNone};
    ui::TToolButton ToolButton13{ToolBar12, "ToolButton13", "Редактор"};
    ui::TToolButton ToolButton14{ToolBar12, "ToolButton14", "Шаблоны"};
    ui::TMemo Memo5{TabSheet2, "Memo5"};
    ui::TCheckBox CheckBox6{TabSheet2, "CheckBox6", "Диетпитание"};
    ui::TToolBar ToolBar13{TabSheet2, "ToolBar13", ui::alNone};
    ui::TToolButton ToolButton15{ToolBar13, "ToolButton15", "Редактор"};
    ui::TToolButton ToolButton16{ToolBar13, "ToolButton16", "Шаблоны"};
    ui::TMemo Memo6{TabSheet2, "Memo6"};

    ui::TTabSheet TabSheet3{PageControl1, "TabSheet3", "Трудоустройство, эффективность"};
    ui::TCheckBox CheckBox7{TabSheet3, "CheckBox7", "Трудоустройство"};
    ui::TToolBar ToolBar14{TabSheet3, "ToolBar14", ui::alNone};
    ui::TToolButton ToolButton19{ToolBar14, "ToolButton19", "Редактор"};
    ui::TToolButton ToolButton20{ToolBar14, "ToolButton20", "Шаблоны"};
    ui::TMemo Memo7{TabSheet3, "Memo7"};
    ui::TCheckBox CheckBox8{TabSheet3, "CheckBox8", "Эффективность диспансеризации"};
    ui::TToolBar ToolBar15{TabSheet3, "ToolBar15", ui::alNone};
    ui::TToolButton ToolButton21{ToolBar15, "ToolButton21", "Редактор"};
    ui::TToolButton ToolButton23{ToolBar15, "ToolButton23", "Шаблоны"};
    ui::TMemo Memo8{TabSheet3, "Memo8"};

    // The consultations: four parallel lists, the entry row below them.
    ui::TTabSheet TabSheet4{PageControl1, "TabSheet4", "Консультации специалистов"};
    ui::TGroupBox GroupBox100{TabSheet4, "GroupBox100", "Консультации специалистов", ui::alClient};
    ui::TToolBar ToolBar16{GroupBox100, "ToolBar16", ui::alTop, 30};
    ui::TToolButton ToolButton151{ToolBar16, "ToolButton151", "Добавить"};
    ui::TToolButton ToolButton152{ToolBar16, "ToolButton152", "Обновить"};
    ui::TToolButton ToolButton153{ToolBar16, "ToolButton153", "Удалить"};
    ui::TToolButton ToolButton154{ToolBar16, "ToolButton154", "Выделить все"};
    ui::TToolButton ToolButton155{ToolBar16, "ToolButton155", "Инвертировать"};
    ui::TPanel Panel3{GroupBox100, "Panel3", ui::alTop, 20};
    ui::TLabel Label4{Panel3, "Label4", "Номер", ui::alLeft, 60};
    ui::TLabel Label5{Panel3, "Label5", "Дата", ui::alLeft, 90};
    ui::TLabel Label6{Panel3, "Label6", "Специалисты", ui::alLeft, 250};
    ui::TLabel Label7{Panel3, "Label7", "Лечебное учреждение", ui::alClient};
    ui::TGroupBox GroupBox101{GroupBox100, "GroupBox101", "Ввод записи", ui::alBottom, 130};
    ui::TLabel Label8{GroupBox101, "Label8", "Дата"};
    ui::TMaskEdit MaskEdit37{GroupBox101, "MaskEdit37", "!99/99/00;1;_"};
    ui::TToolBar ToolBar17{GroupBox101, "ToolBar17", ui::alNone};
    ui::TToolButton ToolButton156{ToolBar17, "ToolButton156", "Календарь"};
    ui::TLabel Label9{GroupBox101, "Label9", "Специалисты"};
    ui::TEdit Edit34{GroupBox101, "Edit34"};
    ui::TToolBar ToolBar18{GroupBox101, "ToolBar18", ui::alNone};
    ui::TToolButton ToolButton17{ToolBar18, "ToolButton17", "Врачи специалисты"};
    ui::TLabel Label10{GroupBox101, "Label10", "Лечебное учреждение"};
    ui::TEdit Edit120{GroupBox101, "Edit120"};
    ui::TToolBar ToolBar19{GroupBox101, "ToolBar19", ui::alNone};
    ui::TToolButton ToolButton18{ToolBar19, "ToolButton18", "Лечебные учреждения"};
    ui::TPanel Panel4{GroupBox100, "Panel4", ui::alClient};
    ui::TCheckListBox CheckListBox4{Panel4, "CheckListBox4", ui::alLeft, 60};
    ui::TListBox ListBox4{Panel4, "ListBox4", ui::alLeft, 90};
    ui::TListBox ListBox6{Panel4, "ListBox6", ui::alLeft, 250};
    ui::TListBox ListBox31{Panel4, "ListBox31", ui::alClient};

    // The specialists popup on the visit's specialist list, all unticked.
    void ToolButton17Click();

protected:
    int RecordLines() const override { return kYearEpicrisisLines; }
    void BuildRecord(sys::TStringList& lines) const override;
    void LoadRecord(const sys::TStringList& lines) override;
    void ClearOwnFields() override;
    void WriteViews() override;
    void WriteEditPage() override;
};

extern TForm30* Form30;

}  // namespace wardbook
