// The main window Form1: inputs on the left, results on the right, the menu above. It owns the
// core state and hands every event to a core handler through Ausfuehren, the one place where
// an escaping error turns into the default error report.
#pragma once

#include <QMainWindow>
#include <QPushButton>
#include <functional>
#include <map>
#include <optional>
#include <string_view>

#include "airfoil/profile.h"
#include "core/zustand.h"
#include "exchange/austausch_befehle.h"
#include "lauf/lauf_stand.h"
#include "modelfile/modell_dateien.h"
#include "sheets/datenblatt_daten.h"
#include "ui/qt_form.h"

class QLineEdit;

namespace tarolin {

class AboutBox;
class AktuellerDrucker;
class AnsichtFenster;
class AuswiegeFenster;
class Gitter;
class NurfluegelFenster;
class FlugerprobungFenster;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  MainWindow(Dialogs& dialoge, AktuellerDrucker& drucker, QWidget* parent = nullptr);
  ~MainWindow() override;

  const Zustand& Kernzustand() const { return zustand_; }
  // The published run every window reads.
  LaufStand& Lauf() { return lauf_; }
  Form& Formular() { return form_; }
  AboutBox& InfoBox();
  // The window "Grundriss und Profil", made on first use.
  AnsichtFenster& Ansicht();
  // The window "Schwerpunkt auswiegen", made on first use with the last run.
  AuswiegeFenster& Auswiegen();
  // What the workshop sheets print, read from the published run at the moment of the click.
  DatenblattDaten BlattDaten() const;
  // The window "Nurflügel auslegen", made on first use.
  NurfluegelFenster& Nurfluegel();
  // The window "Flugerprobung", made on first use.
  FlugerprobungFenster& Erprobung();
  // Opens a model file named on the command line as "Öffnen" opens the chosen one: the same
  // messages if it cannot be read (a folder is no valid name, as in the dialog), and
  // "Speichern" then writes there.
  void ModellOeffnen(const QString& pfad);

 protected:
  bool eventFilter(QObject* objekt, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Ausfuehren(const std::function<void()>& handler);
  // Runs a model-file command on a copy of the published extras, which then take its result.
  void MitZusatz(const std::function<void(ModellZusatz&)>& befehl);
  void SteuerelementeAnlegen();
  void MenueAnlegen();

  // "Rechnen" and "Profildatei", each publishing what it found.
  void RechnenKnopfGedrueckt();
  // The result labels of a canard from the published run (core's EnteAnzeige).
  void EnteNachfuehren();
  void ProfilKnopfGedrueckt();
  // The inputs and "Rechnen", in this window's coordinates: what a tool window leaves in sight.
  QRect Eingabeseite() const;

  // Menu commands of the window itself.
  void N1Click();
  void Ende2Click();
  void Info1Click();
  void Hilfe1Click();
  void GrundrissUndProfil1Click();
  void SchwerpunktAuswiegen1Click();
  void NurfluegelAuslegen1Click();
  void Flugerprobung1Click();
  // Edit4, Edit5 and Edit6 into the published run as the root airfoil (name and numbers).
  void WurzelprofilVeroeffentlichen();
  // "Exportieren": the model as typed, with the CG of the run that computed it.
  void Exportieren(Austauschformat format);

  Zustand zustand_;
  LaufStand lauf_;
  QtForm form_;
  ModellDateien dateien_;       // the model file commands and their file names
  AustauschDateien austausch_;  // export and import, and their file names
  AktuellerDrucker& drucker_;
  AboutBox* aboutBox_ = nullptr;
  AnsichtFenster* ansicht_ = nullptr;

  std::map<std::string_view, QLineEdit*> edit_;  // Edit1 .. Edit10 by their names
  // The key whose press the count field Edit1/Edit2 saw last (see eventFilter).
  QObject* tasteGedruecktIn_ = nullptr;
  int gedrueckteTaste_ = 0;
  AuswiegeFenster* auswiegen_ = nullptr;
  NurfluegelFenster* nurfluegel_ = nullptr;
  FlugerprobungFenster* flugerprobung_ = nullptr;
};

}  // namespace tarolin
