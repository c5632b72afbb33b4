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
    ui::TMaskEdit MaskEdit2{GroupBox3, "MaskEdit2", "!99/99/00;1;_", ui::alLeft, 80};
    ui::TToolBar ToolBar7{GroupBox3, "ToolBar7", ui::alClient};
    ui::TToolButton ToolButton24{ToolBar7, "ToolButton24", "Календарь"};

    ui::TPanel Panel3{TabSheet1, "Panel3", ui::alTop, kSectionHeight};
    ui::TPanel Panel4{Panel3, "Panel4", ui::alTop, kSectionHeadHeight};
    ui::TCheckBox CheckBox1{Panel4, "CheckBox1", "Проводились исследования", ui::alLeft, 300};
    ui::TToolBar ToolBar8{Panel4, "ToolBar8", ui::alClient};
    ui::TToolButton ToolButton4{ToolBar8, "ToolButton4", "Редактор"};
    ui::TToolButton ToolButton5{ToolBar8, "ToolButton5", "Шаблоны"};
    ui::TMemo Memo2{Panel3, "Memo2", ui::alClient};
    ui::TPanel Panel5{TabSheet1, "Panel5", ui::alTop, kSectionHeight};
    ui::TPanel Panel6{Panel5, "Panel6", ui::alTop, kSectionHeadHeight};
    ui::TCheckBox CheckBox2{Panel6, "CheckBox2", "Санация полости рта", ui::alLeft, 300};
    ui::TToolBar ToolBar9{Panel6, "ToolBar9", ui::alClient};
    ui::TToolButton ToolButton6{ToolBar9, "ToolButton6", "Редактор"};
    ui::TToolButton ToolButton7{ToolBar9, "ToolButton7", "Шаблоны"};
    ui::TMemo Memo1{Panel5, "Memo1", ui::alClient};

    ui::TTabSheet TabSheet2{PageControl1, "TabSheet2", "Лечение"};
    ui::TPanel Panel7{TabSheet2, "Panel7", ui::alTop, kSectionHeight};
    ui::TPanel Panel8{Panel7, "Panel8", ui::alTop, kSectionHeadHeight};
    ui::TCheckBox CheckBox3{Panel8, "CheckBox3", "Характер лечения", ui::alLeft, 300};
    ui::TToolBar ToolBar10{Panel8, "ToolBar10", ui::alClient};
    ui::TToolButton ToolButton9{ToolBar10, "ToolButton9", "Редактор"};
    ui::TToolButton ToolButton10{ToolBar10, "ToolButton10", "Шаблоны"};
    ui::TMemo Memo3{Panel7, "Memo3", ui::alClient};
    ui::TPanel Panel9{TabSheet2, "Panel9", ui::alTop, kSectionHeight};
    ui::TPanel Panel10{Panel9, "Panel10", ui::alTop, kSectionHeadHeight};
    ui::TCheckBox CheckBox4{Panel10, "CheckBox4", "Пребывание в стационаре", ui::alLeft, 300};
    ui::TToolBar ToolBar11{Panel10, "ToolBar11", ui::alClient};
    ui::TToolButton ToolButton11{ToolBar11, "ToolButton11", "Редактор"};
    ui::TToolButton ToolButton12{ToolBar11, "ToolButton12", "Шаблоны"};
    ui::TMemo Memo4{Panel9, "Memo4", ui::alClient};
    ui::TPanel Panel11{TabSheet2, "Panel11", ui::alTop, kSectionHeight};
    ui::TPanel Panel12{Panel11, "Panel12", ui::alTop, kSectionHeadHeight};
    ui::TCheckBox CheckBox5{Panel12, "CheckBox5", "Санитарно-курортное лечение", ui::alLeft, 300};
    ui::TToolBar ToolBar12{Panel12, "ToolBar12", ui::alClient};
    ui::TToolButton ToolButton13{ToolBar12, "ToolButton13", "Редактор"};
    ui::TToolButton ToolButton14{ToolBar12, "ToolButton14", "Шаблоны"};
    ui::TMemo Memo5{Panel11, "Memo5", ui::alClient};
    ui::TPanel Panel13{TabSheet2, "Panel13", ui::alTop, kSectionHeight};
    ui::TPanel Panel14{Panel13, "Panel14", ui::alTop, kSectionHeadHeight};
    ui::TCheckBox CheckBox6{Panel14, "CheckBox6", "Диетпитание", ui::alLeft, 300};
    ui::TToolBar ToolBar13{Panel14, "ToolBar13", ui::alClient};
    ui::TToolButton ToolButton15{ToolBar13, "ToolButton15", "Редактор"};
    ui::TToolButton ToolButton16{ToolBar13, "ToolButton16", "Шаблоны"};
    ui::TMemo Memo6{Panel13, "Memo6", ui::alClient};

    ui::TTabSheet TabSheet3{PageControl1, "TabSheet3", "Трудоустройство, эффективность"};
    ui::TPanel Panel15{TabSheet3, "Panel15", ui::alTop, kSectionHeight};
    ui::TPanel Panel16{Panel15, "Panel16", ui::alTop, kSectionHeadHeight};
    ui::TCheckBox CheckBox7{Panel16, "CheckBox7", "Трудоустройство", ui::alLeft, 300};
    ui::TToolBar ToolBar14{Panel16, "ToolBar14", ui::alClient};
    ui::TToolButton ToolButton19{ToolBar14, "ToolButton19", "Редактор"};
    ui::TToolButton ToolButton20{ToolBar14, "ToolButton20", "Шаблоны"};
    ui::TMemo Memo7{Panel15, "Memo7", ui::alClient};
    ui::TPanel Panel17{TabSheet3, "Panel17", ui::alTop, kSectionHeight};
    ui::TPanel Panel18{Panel17, "Panel18", ui::alTop, kSectionHeadHeight};
    ui::TCheckBox CheckBox8{Panel18, "CheckBox8", "Эффективность диспансеризации", ui::alLeft, 300};
    ui::TToolBar ToolBar15{Panel18, "ToolBar15", ui::alClient};
    ui::TToolButton ToolButton21{ToolBar15, "ToolButton21", "Редактор"};
    ui::TToolButton ToolButton23{ToolBar15, "ToolButton23", "Шаблоны"};
    ui::TMemo Memo8{Panel17, "Memo8", ui::alClient};

    // The consultations: four parallel lists, the entry row below them.
    ui::TTabSheet TabSheet4{PageControl1, "TabSheet4", "Консультации специалистов"};
    ui::TGroupBox GroupBox100{TabSheet4, "GroupBox100", "Консультации специалистов", ui::alClient};
    ui::TToolBar ToolBar16{GroupBox100, "ToolBar16", ui::alTop, 30};
    ui::TToolButton ToolButton151{ToolBar16, "ToolButton151", "Добавить"};
    ui::TToolButton ToolButton152{ToolBar16, "ToolButton152", "Обновить"};
    ui::TToolButton ToolButton153{ToolBar16, "ToolButton153", "Удалить"};
    ui::TToolButton ToolButton154{ToolBar16, "ToolButton154", "Выделить все"};
    ui::TToolButton ToolButton155{ToolBar16, "ToolButton155", "Инвертировать"};
    ui::TPanel Panel19{GroupBox100, "Panel19", ui::alTop, 20};
    ui::TLabel Label4{Panel19, "Label4", "Номер", ui::alLeft, 60};
    ui::TLabel Label5{Panel19, "Label5", "Дата", ui::alLeft, 90};
    ui::TLabel Label6{Panel19, "Label6", "Специалисты", ui::alLeft, 250};
    ui::TLabel Label7{Panel19, "Label7", "Лечебное учреждение", ui::alClient};
    ui::TGroupBox GroupBox101{GroupBox100, "GroupBox101", "Ввод записи", ui::alBottom, 76};
    ui::TPanel Panel20{GroupBox101, "Panel20", ui::alTop, 20};
    ui::TLabel Label8{Panel20, "Label8", "Дата", ui::alLeft, 180};
    ui::TLabel Label9{Panel20, "Label9", "Специалисты", ui::alLeft, 340};
    ui::TLabel Label10{Panel20, "Label10", "Лечебное учреждение", ui::alClient};
    ui::TPanel Panel21{GroupBox101, "Panel21", ui::alClient};
    ui::TMaskEdit MaskEdit37{Panel21, "MaskEdit37", "!99/99/00;1;_", ui::alLeft, 90};
    ui::TToolBar ToolBar17{Panel21, "ToolBar17", ui::alLeft, 90};
    ui::TToolButton ToolButton156{ToolBar17, "ToolButton156", "Календарь"};
    ui::TEdit Edit34{Panel21, "Edit34", ui::alLeft, 200};
    ui::TToolBar ToolBar18{Panel21, "ToolBar18", ui::alLeft, 140};
    ui::TToolButton ToolButton17{ToolBar18, "ToolButton17", "Врачи специалисты"};
    ui::TToolBar ToolBar19{Panel21, "ToolBar19", ui::alRight, 160};
    ui::TToolButton ToolButton18{ToolBar19, "ToolButton18", "Лечебные учреждения"};
    ui::TEdit Edit120{Panel21, "Edit120", ui::alClient};
    ui::TPanel Panel22{GroupBox100, "Panel22", ui::alClient};
    ui::TCheckListBox CheckListBox4{Panel22, "CheckListBox4", ui::alLeft, 60};
    ui::TListBox ListBox4{Panel22, "ListBox4", ui::alLeft, 90};
    ui::TListBox ListBox6{Panel22, "ListBox6", ui::alLeft, 250};
    ui::TListBox ListBox31{Panel22, "ListBox31", ui::alClient};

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
