// The doctor's home screen: the toolbar, the four registry tabs, the browser
// and the status bar.
#pragma once

#include <functional>
#include <string>

#include "platform/files/string_list.h"
#include "platform/ui/ui.h"

namespace wardbook {

// Set once by the main window's creation.
extern std::string ClientRoot;       // <root>\Client
extern std::string WorkingCopyRoot;  // <root>\Basehtm
extern int CaptionSetIndex;          // line 0 of Base\glob.txt, else 0
extern int StaffCaptionSetIndex;     // line 1 of Base\glob.txt, else 0

class TForm1 : public ui::TForm {
public:
    TForm1();

    ui::TImageList ImageList2{this, "ImageList2"};
    ui::TActionList ActionList1{this, "ActionList1"};

    ui::TToolBar ToolBar1{this, "ToolBar1", ui::alTop, 36};
    ui::TToolButton ToolButton4{ToolBar1, "ToolButton4", "Создать Web узел"};
    ui::TToolButton ToolButton5{ToolBar1, "ToolButton5", "Открыть Web узел"};
    ui::TToolButton ToolButton6{ToolBar1, "ToolButton6", "АК"};
    ui::TToolButton ToolButton7{ToolBar1, "ToolButton7", ui::tbsSeparator};
    ui::TToolButton ToolButton2{ToolBar1, "ToolButton2", "Редактировать"};
    ui::TToolButton ToolButton3{ToolBar1, "ToolButton3", "Новая АК"};
    ui::TToolButton ToolButton1{ToolBar1, "ToolButton1", ui::tbsSeparator};
    ui::TToolButton ToolButton8{ToolBar1, "ToolButton8", "Экспорт узла"};
    ui::TToolButton ToolButton9{ToolBar1, "ToolButton9", "Обработка данных"};
    ui::TToolButton ToolButton10{ToolBar1, "ToolButton10", ui::tbsSeparator};
    ui::TToolButton ToolButton11{ToolBar1, "ToolButton11", "Руководство"};
    ui::TToolButton ToolButton20{ToolBar1, "ToolButton20", ui::tbsSeparator};
    ui::TToolButton ToolButton21{ToolBar1, "ToolButton21", "Справка"};
    ui::TToolButton ToolButton22{ToolBar1, "ToolButton22", ui::tbsSeparator};
    ui::TToolButton ToolButton23{ToolBar1, "ToolButton23", "Сайт"};
    ui::TToolButton ToolButton24{ToolBar1, "ToolButton24", ui::tbsSeparator};
    ui::TToolButton ToolButton46{ToolBar1, "ToolButton46", "Закрыть"};

    ui::TStatusBar StatusBar1{this, "StatusBar1", 2};

    ui::TPageControl PageControl1{this, "PageControl1", ui::alLeft, 401};

    // Patients.
    ui::TTabSheet TabSheet1{PageControl1, "TabSheet1", "Пациенты"};
    ui::TToolBar ToolBar2{TabSheet1, "ToolBar2", ui::alTop, 36};
    ui::TToolButton ToolButton12{ToolBar2, "ToolButton12", "Открыть"};
    ui::TToolButton ToolButton13{ToolBar2, "ToolButton13", "Обновить"};
    ui::TToolButton ToolButton14{ToolBar2, "ToolButton14", "Выделить"};
    ui::TToolButton ToolButton15{ToolBar2, "ToolButton15", "Инвертировать"};
    ui::TToolButton ToolButton16{ToolBar2, "ToolButton16", "В архив"};
    ui::TToolButton ToolButton17{ToolBar2, "ToolButton17", "В корзину"};
    ui::TPanel Panel1{TabSheet1, "Panel1", ui::alTop, 25};
    ui::TLabel Label1{Panel1, "Label1", "Поиск по ФИО", ui::alLeft, 100};
    ui::TEdit Edit39{Panel1, "Edit39", ui::alClient};
    ui::TPanel Panel2{TabSheet1, "Panel2", ui::alLeft, 84};
    ui::TLabel Label2{Panel2, "Label2", "Осмотр", ui::alTop, 16};
    ui::TCheckListBox CheckListBox1{Panel2, "CheckListBox1", ui::alClient};
    ui::TPanel Panel5{TabSheet1, "Panel5", ui::alRight, 62};
    ui::TLabel Label5{Panel5, "Label5", "Карта №", ui::alTop, 16};
    ui::TListBox ListBox1{Panel5, "ListBox1", ui::alClient};
    ui::TPanel Panel4{TabSheet1, "Panel4", ui::alRight, 84};
    ui::TLabel Label4{Panel4, "Label4", "Дата рожд", ui::alTop, 16};
    ui::TListBox ListBox3{Panel4, "ListBox3", ui::alClient};
    ui::TPanel Panel3{TabSheet1, "Panel3", ui::alClient};
    ui::TLabel Label3{Panel3, "Label3", "ФИО", ui::alTop, 16};
    ui::TListBox ListBox2{Panel3, "ListBox2", ui::alClient};
    ui::TListBox ListBox10{TabSheet1, "ListBox10", ui::alRight};  // folder names, never shown

    // Selections over all patients.
    ui::TTabSheet TabSheet2{PageControl1, "TabSheet2", "Выборки"};
    ui::TToolBar ToolBar3{TabSheet2, "ToolBar3", ui::alTop, 36};
    ui::TToolButton ToolButton18{ToolBar3, "ToolButton18", "Выборки по ..."};
    ui::TToolButton ToolButton19{ToolBar3, "ToolButton19", "Планирование"};
    ui::TPanel Panel6{TabSheet2, "Panel6", ui::alLeft, 84};
    ui::TLabel Label6{Panel6, "Label6", "Осмотр", ui::alTop, 16};
    ui::TCheckListBox CheckListBox3{Panel6, "CheckListBox3", ui::alClient};
    ui::TPanel Panel9{TabSheet2, "Panel9", ui::alRight, 62};
    ui::TLabel Label9{Panel9, "Label9", "Карта №", ui::alTop, 16};
    ui::TListBox ListBox7{Panel9, "ListBox7", ui::alClient};
    ui::TPanel Panel8{TabSheet2, "Panel8", ui::alRight, 84};
    ui::TLabel Label8{Panel8, "Label8", "Дата рожд", ui::alTop, 16};
    ui::TListBox ListBox8{Panel8, "ListBox8", ui::alClient};
    ui::TPanel Panel7{TabSheet2, "Panel7", ui::alClient};
    ui::TLabel Label7{Panel7, "Label7", "ФИО", ui::alTop, 16};
    ui::TListBox ListBox9{Panel7, "ListBox9", ui::alClient};
    ui::TListBox ListBox11{TabSheet2, "ListBox11", ui::alRight};  // folder names, never shown

    // Archive.
    ui::TTabSheet TabSheet3{PageControl1, "TabSheet3", "Архив"};
    ui::TToolBar ToolBar4{TabSheet3, "ToolBar4", ui::alTop, 36};
    ui::TToolButton ToolButton30{ToolBar4, "ToolButton30", "Открыть"};
    ui::TToolButton ToolButton31{ToolBar4, "ToolButton31", "В пациенты"};
    ui::TToolButton ToolButton32{ToolBar4, "ToolButton32", "Выделить"};
    ui::TToolButton ToolButton33{ToolBar4, "ToolButton33", "Инвертировать"};
    ui::TToolButton ToolButton34{ToolBar4, "ToolButton34", "В корзину"};
    ui::TPanel Panel10{TabSheet3, "Panel10", ui::alTop, 25};
    ui::TLabel Label10{Panel10, "Label10", "Поиск по ФИО", ui::alLeft, 100};
    ui::TEdit Edit40{Panel10, "Edit40", ui::alClient};
    ui::TPanel Panel11{TabSheet3, "Panel11", ui::alLeft, 84};
    ui::TLabel Label11{Panel11, "Label11", "Дата выб", ui::alTop, 16};
    ui::TCheckListBox CheckListBox2{Panel11, "CheckListBox2", ui::alClient};
    ui::TPanel Panel14{TabSheet3, "Panel14", ui::alRight, 62};
    ui::TLabel Label14{Panel14, "Label14", "Карта №", ui::alTop, 16};
    ui::TListBox ListBox5{Panel14, "ListBox5", ui::alClient};
    ui::TPanel Panel13{TabSheet3, "Panel13", ui::alRight, 84};
    ui::TLabel Label13{Panel13, "Label13", "Дата рожд", ui::alTop, 16};
    ui::TListBox ListBox6{Panel13, "ListBox6", ui::alClient};
    ui::TPanel Panel12{TabSheet3, "Panel12", ui::alClient};
    ui::TLabel Label12{Panel12, "Label12", "ФИО", ui::alTop, 16};
    ui::TListBox ListBox4{Panel12, "ListBox4", ui::alClient};

    // Recycle bin.
    ui::TTabSheet TabSheet4{PageControl1, "TabSheet4", "Корзина"};
    ui::TToolBar ToolBar5{TabSheet4, "ToolBar5", ui::alTop, 36};
    ui::TToolButton ToolButton40{ToolBar5, "ToolButton40", "Открыть"};
    ui::TToolButton ToolButton41{ToolBar5, "ToolButton41", "В пациенты"};
    ui::TToolButton ToolButton42{ToolBar5, "ToolButton42", "Выделить"};
    ui::TToolButton ToolButton43{ToolBar5, "ToolButton43", "Инвертировать"};
    ui::TToolButton ToolButton48{ToolBar5, "ToolButton48", "Удалить"};
    ui::TPanel Panel15{TabSheet4, "Panel15", ui::alLeft, 84};
    ui::TLabel Label15{Panel15, "Label15", "Осмотр", ui::alTop, 16};
    ui::TCheckListBox CheckListBox8{Panel15, "CheckListBox8", ui::alClient};
    ui::TPanel Panel18{TabSheet4, "Panel18", ui::alRight, 62};
    ui::TLabel Label18{Panel18, "Label18", "Карта №", ui::alTop, 16};
    ui::TListBox ListBox21{Panel18, "ListBox21", ui::alClient};
    ui::TPanel Panel17{TabSheet4, "Panel17", ui::alRight, 84};
    ui::TLabel Label17{Panel17, "Label17", "Дата рожд", ui::alTop, 16};
    ui::TListBox ListBox22{Panel17, "ListBox22", ui::alClient};
    ui::TPanel Panel16{TabSheet4, "Panel16", ui::alClient};
    ui::TLabel Label16{Panel16, "Label16", "ФИО", ui::alTop, 16};
    ui::TListBox ListBox23{Panel16, "ListBox23", ui::alClient};

    ui::TSplitter Splitter1{this, "Splitter1", ui::alLeft};
    ui::TWebBrowser WebBrowser1{this, "WebBrowser1", ui::alClient};

    // Moves between the registries, the new card and the recycle-bin delete
    // (registry_moves.cpp).
    ui::TAction ActPatient_Archives{ActionList1, "ActPatient_Archives"};
    ui::TAction ActPatient_Recicled{ActionList1, "ActPatient_Recicled"};
    ui::TAction ActArchives_Patient{ActionList1, "ActArchives_Patient"};
    ui::TAction ActArchives_Recicled{ActionList1, "ActArchives_Recicled"};
    ui::TAction ActRecicled_Patient{ActionList1, "ActRecicled_Patient"};
    ui::TAction Actdeleterecicled{ActionList1, "Actdeleterecicled"};
    ui::TAction ActNew_IB{ActionList1, "ActNew_IB"};
    ui::TAction ActBoxPatient{ActionList1, "ActBoxPatient"};
    // The doctor's site (doctor_site.cpp).
    ui::TAction ActWeb_htm_doctor{ActionList1, "ActWeb_htm_doctor"};
    ui::TAction ActIndex_doc{ActionList1, "ActIndex_doc"};
    ui::TAction Acthtm_ab{ActionList1, "Acthtm_ab"};
    ui::TAction Act_ab_table_htm{ActionList1, "Act_ab_table_htm"};

    // Start.
    void ActIniForm();
    void Actcount();

    // Registry files and lists.
    void ActSaveFilePatiennt();
    void ActSaveFilerecicled();
    void ActSaveFileBox();
    void ActLoadPatient();
    void ActLoadArchives();
    void ActLoadrecicled();

    // The active card.
    // The check-out of the chosen row; false when a switch failed (the doctor
    // has been told and everything is as it was).
    bool ActLoadFile();
    void ActActiveIB();
    void ActCheckPatient();

    // Pages.
    void ActLoadhtmPatient();
    void ActLoadhtmrecicled();
    void ActLoadIBHtm();
    void ActNavigateIndex();

    // List clicks: keep the tab's lists in step, then the tab's page.
    void CheckListBox1Click();
    void CheckListBox2Click();
    void CheckListBox3Click();
    void CheckListBox8Click();
    void ListBox9DblClick();
    void Edit39KeyUp();

    // Toolbar commands.
    void OpenSiteClick();      // "Открыть Web узел"
    void CardPageClick();      // "АК"
    void EditCardClick();      // "Редактировать"
    void StartAnalyticsClick();  // "Обработка данных"
    void ManualClick();        // "Руководство"
    void HelpClick();          // "Справка"
    void MakerSiteClick();     // "Сайт"
    void ToolButton12Click();  // patients "Открыть"
    void ToolButton13Click();  // "Обновить"
    void ToolButton18Click();  // "Выборки по ..."
    void ToolButton19Click();  // "Планирование"
    void NewCardClick();       // "Новая АК"
    // The new card the card editor enters (Name, "<name>(карта № <number>)",
    // for the messages): Write puts its files into the box, then the card
    // goes into the patients registry, both as one journalled step, and the
    // patients list is loaded again. Raises sys::Exception with a Russian
    // message, the box and the registries as they were, when it fails.
    void EnterNewCard(const std::string& name, const std::function<void()>& write);
    void ToolButton4Click();   // "Создать Web узел"
    void ToolButton8Click();   // "Экспорт узла"

private:
    void FormCreate();
    void RecoverUnfinishedChanges();
    bool CheckOutChosenRow();
    void Edit40KeyUp();
    bool SelectionRowIsChosenPatient() const;
    void FillImageList();
    void InitRegistryMoves();
    void InitDoctorSite();
    // Moves the cards checked in List from registry From into To; RecycleBin
    // when the bin's registry file is one of the member's to rewrite.
    void MoveChecked(const ui::TCheckListBox& list, const std::string& from, const std::string& to,
                     bool recycleBin, const std::function<void()>& reload);
    void ActdeleterecicledExecute();
    void ActNewIBExecute();
    void ActBoxPatientExecute();
    sys::TStringList siteSkipped_;
    int globLine_ = 0;  // the line of glob.txt being read
};

extern TForm1* Form1;

}  // namespace wardbook
