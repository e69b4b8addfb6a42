<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Tarolin</name>
    <message>
        <source>Knick%1</source>
        <translation>Kink%1</translation>
    </message>
    <message>
        <source>Zum Ändern mit Mouse anklicken</source>
        <translation>Click with the mouse to change</translation>
    </message>
    <message>
        <source>Anzahl der Trapeze max. %1</source>
        <translation>Number of trapezoids max. %1</translation>
    </message>
    <message>
        <source>( Ente: Wirbelgitter ohne Werte )</source>
        <translation>( Canard: lattice without figures )</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Spannweite</source>
        <translation>Span</translation>
    </message>
    <message>
        <source>Profiltiefe</source>
        <translation>Chord</translation>
    </message>
    <message>
        <source>Pfeilung</source>
        <translation>Sweep</translation>
    </message>
    <message>
        <source>Wurzel</source>
        <translation>Root</translation>
    </message>
    <message>
        <source>Endrippe</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Knick1</source>
        <translation>Kink1</translation>
    </message>
    <message>
        <source>Knick2</source>
        <translation>Kink2</translation>
    </message>
    <message>
        <source>Knick3</source>
        <translation>Kink3</translation>
    </message>
    <message>
        <source>Flügel</source>
        <translation>Wing</translation>
    </message>
    <message>
        <source>Höhenleitwerk</source>
        <translation>Stabilizer</translation>
    </message>
    <message>
        <source>Fläche</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Mittl. Flächentiefe</source>
        <translation>Mean aerodyn. chord</translation>
    </message>
    <message>
        <source>Streckung</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Neutralpunkt</source>
        <translation>Neutral point</translation>
    </message>
    <message>
        <source>Stabi</source>
        <translation>Margin</translation>
    </message>
    <message>
        <source>Fehler bei den Eingabewerten!</source>
        <translation>Error in the input values!</translation>
    </message>
    <message>
        <source>Relative Fläche HLW = %1%</source>
        <translation>Relative stab area = %1%</translation>
    </message>
    <message>
        <source>Schwerpkt bei %1%</source>
        <translation>CG at %1%</translation>
    </message>
    <message>
        <source>( Nurflügel )</source>
        <translation>( Flying wing )</translation>
    </message>
    <message>
        <source>( Ente )</source>
        <translation>( Canard )</translation>
    </message>
    <message>
        <source>Anzahl der Trapeze min. 1</source>
        <translation>Number of trapezoids min. 1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>&apos;%1&apos; is not a valid integer</translation>
    </message>
    <message>
        <source>Gleitkommadivision durch Null</source>
        <translation>Floating-point division by zero</translation>
    </message>
    <message>
        <source>Ungültige Gleitkommaoperation</source>
        <translation>Invalid floating-point operation</translation>
    </message>
    <message>
        <source>Gleitkommaüberlauf</source>
        <translation>Floating-point overflow</translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Ungültiger Dateiname</source>
        <translation>Invalid file name</translation>
    </message>
    <message>
        <source>Zu viele geöffnete Dateien</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Dateizugriff verweigert</source>
        <translation>File access denied</translation>
    </message>
    <message>
        <source>Zu wenig Speicherplatz</source>
        <translation>Not enough disk space</translation>
    </message>
    <message>
        <source>E/A-Fehler %1</source>
        <translation>I/O error %1</translation>
    </message>
    <message>
        <source>Keine Profilkontur gefunden: die Datei enthält keine Koordinatenpaare</source>
        <translation>No airfoil contour found: the file holds no coordinate pairs</translation>
    </message>
    <message>
        <source>Keine Profilkontur gefunden: die Datei enthält weniger als fünf Koordinatenpaare</source>
        <translation>No airfoil contour found: the file holds fewer than five coordinate pairs</translation>
    </message>
    <message>
        <source>Keine Profilkontur gefunden: alle Punkte liegen bei derselben x-Koordinate</source>
        <translation>No airfoil contour found: all points lie at the same x coordinate</translation>
    </message>
    <message>
        <source>Keine Profilkontur gefunden: vor oder hinter der Nase (dem vordersten Punkt) liegen weniger als zwei Punkte, Ober- und Unterseite werden beide gebraucht</source>
        <translation>No airfoil contour found: fewer than two points lie before or behind the nose (the foremost point); both upper and lower surface are needed</translation>
    </message>
    <message>
        <source>Keine Profilkontur gefunden: die Kontur läuft vielfach zwischen Nase und Endleiste hin und her</source>
        <translation>No airfoil contour found: the contour runs back and forth between nose and trailing edge many times</translation>
    </message>
    <message>
        <source>Die Profildatei ist zu groß: höchstens 100000 Punkte</source>
        <translation>The airfoil file is too large: at most 100000 points</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Profildatei(*.dat)|*.dat|Profildatei(*.koo)|*.koo|Profildatei(*.pro)|*.pro</source>
        <translation>Airfoil file(*.dat)|*.dat|Airfoil file(*.koo)|*.koo|Airfoil file(*.pro)|*.pro</translation>
    </message>
    <message>
        <source>Fehlerhafte Profildaten !<byte value="xd"/>Bitte Konventionen für<byte value="xd"/>Profildateien beachten.</source>
        <translation>Faulty airfoil data!<byte value="xd"/>Please keep to the conventions<byte value="xd"/>for airfoil files.</translation>
    </message>
    <message>
        <source>Das Steuerzeichen %1 (%2)</source>
        <translation>The control character %1 (%2)</translation>
    </message>
    <message>
        <source>Das Zeichen „%1“ (%2)</source>
        <translation>The character “%1” (%2)</translation>
    </message>
    <message>
        <source>%1 im Feld „%2“ kann nicht in einer Modelldatei gespeichert werden</source>
        <translation>%1 in the field “%2” cannot be saved in a model file</translation>
    </message>
    <message>
        <source>Modellname</source>
        <translation>Model name</translation>
    </message>
    <message>
        <source>Anzahl der Trapeze Flügel</source>
        <translation>Number of trapezoids wing</translation>
    </message>
    <message>
        <source>Flügel Spannweite Endrippe</source>
        <translation>Wing span tip</translation>
    </message>
    <message>
        <source>Flügel Spannweite Knick1</source>
        <translation>Wing span kink1</translation>
    </message>
    <message>
        <source>Flügel Spannweite Knick2</source>
        <translation>Wing span kink2</translation>
    </message>
    <message>
        <source>Flügel Spannweite Knick3</source>
        <translation>Wing span kink3</translation>
    </message>
    <message>
        <source>Flügel Profiltiefe Wurzel</source>
        <translation>Wing chord root</translation>
    </message>
    <message>
        <source>Flügel Profiltiefe Endrippe</source>
        <translation>Wing chord tip</translation>
    </message>
    <message>
        <source>Flügel Profiltiefe Knick1</source>
        <translation>Wing chord kink1</translation>
    </message>
    <message>
        <source>Flügel Profiltiefe Knick2</source>
        <translation>Wing chord kink2</translation>
    </message>
    <message>
        <source>Flügel Profiltiefe Knick3</source>
        <translation>Wing chord kink3</translation>
    </message>
    <message>
        <source>Flügel Pfeilung Wurzel</source>
        <translation>Wing sweep root</translation>
    </message>
    <message>
        <source>Flügel Pfeilung Endrippe</source>
        <translation>Wing sweep tip</translation>
    </message>
    <message>
        <source>Flügel Pfeilung Knick1</source>
        <translation>Wing sweep kink1</translation>
    </message>
    <message>
        <source>Flügel Pfeilung Knick2</source>
        <translation>Wing sweep kink2</translation>
    </message>
    <message>
        <source>Flügel Pfeilung Knick3</source>
        <translation>Wing sweep kink3</translation>
    </message>
    <message>
        <source>Anzahl der Trapeze Höhenleitwerk</source>
        <translation>Number of trapezoids stabilizer</translation>
    </message>
    <message>
        <source>Höhenleitwerk Spannweite Endrippe</source>
        <translation>Stabilizer span tip</translation>
    </message>
    <message>
        <source>Höhenleitwerk Spannweite Knick1</source>
        <translation>Stabilizer span kink1</translation>
    </message>
    <message>
        <source>Höhenleitwerk Profiltiefe Wurzel</source>
        <translation>Stabilizer chord root</translation>
    </message>
    <message>
        <source>Höhenleitwerk Profiltiefe Endrippe</source>
        <translation>Stabilizer chord tip</translation>
    </message>
    <message>
        <source>Höhenleitwerk Profiltiefe Knick1</source>
        <translation>Stabilizer chord kink1</translation>
    </message>
    <message>
        <source>Höhenleitwerk Pfeilung Wurzel</source>
        <translation>Stabilizer sweep root</translation>
    </message>
    <message>
        <source>Höhenleitwerk Pfeilung Endrippe</source>
        <translation>Stabilizer sweep tip</translation>
    </message>
    <message>
        <source>Höhenleitwerk Pfeilung Knick1</source>
        <translation>Stabilizer sweep kink1</translation>
    </message>
    <message>
        <source>Abstand</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Profilname</source>
        <translation>Airfoil name</translation>
    </message>
    <message>
        <source>cm0</source>
        <translation>cm0</translation>
    </message>
    <message>
        <source>a0</source>
        <translation>a0</translation>
    </message>
    <message>
        <source>Modelldatei: unerwarteter Fehler bei der Umwandlung</source>
        <translation>Model file: unexpected error in the conversion</translation>
    </message>
    <message>
        <source>Modelldatei(*.dam)|*.dam|Alle Dateien(*.*)|*.*</source>
        <translation>Model file(*.dam)|*.dam|All files(*.*)|*.*</translation>
    </message>
    <message>
        <source>Modelldatei(*.dam)|*.dam</source>
        <translation>Model file(*.dam)|*.dam</translation>
    </message>
    <message>
        <source>Die Datei %1 existiert bereits. Soll sie ersetzt werden?</source>
        <translation>The file %1 already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Das Modell wurde geändert. Sollen die Änderungen gespeichert werden?</source>
        <translation>The model has been changed. Do you want to save the changes?</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß für ein XFLR5-Flugzeug.</source>
        <translation>The file is too large for an XFLR5 plane.</translation>
    </message>
    <message>
        <source>XFLR5-Flugzeug (*.xml)|*.xml</source>
        <translation>XFLR5 plane (*.xml)|*.xml</translation>
    </message>
    <message>
        <source>XFLR5-Flugzeug (*.xml)|*.xml|Alle Dateien(*.*)|*.*</source>
        <translation>XFLR5 plane (*.xml)|*.xml|All files(*.*)|*.*</translation>
    </message>
    <message>
        <source>AVL-Geometrie (*.avl)|*.avl</source>
        <translation>AVL geometry (*.avl)|*.avl</translation>
    </message>
    <message>
        <source>Für den Export bitte zuerst „Rechnen“: die Dateien nennen den empfohlenen Schwerpunkt, und der stammt aus der Rechnung mit genau diesen Eingaben.</source>
        <translation>Please “Calculate” before the export: the files give the recommended CG, and that comes from the calculation with exactly these inputs.</translation>
    </message>
    <message>
        <source>Für den Export müssen die Spannweiten von der Wurzel bis zur Endrippe zunehmen und alle Profiltiefen größer als 0 sein.</source>
        <translation>For the export the spans must grow from the root to the tip and all chords must be greater than 0.</translation>
    </message>
    <message>
        <source>Für den Export braucht %1 1 bis %2 Trapeze.</source>
        <translation>For the export %1 needs 1 to %2 trapezoids.</translation>
    </message>
    <message>
        <source>der Flügel</source>
        <translation>the wing</translation>
    </message>
    <message>
        <source>das Höhenleitwerk</source>
        <translation>the stabilizer</translation>
    </message>
    <message>
        <source>Spannweite </source>
        <translation>Span </translation>
    </message>
    <message>
        <source>Fläche [dm²]</source>
        <translation>Area [dm²]</translation>
    </message>
    <message>
        <source>Mittl. Flächentiefe [mm]</source>
        <translation>Mean aerodyn. chord [mm]</translation>
    </message>
    <message>
        <source>Streckung []</source>
        <translation>Aspect ratio []</translation>
    </message>
    <message>
        <source>Neutralpunkt [mm]</source>
        <translation>Neutral point [mm]</translation>
    </message>
    <message>
        <source>SP [mm]</source>
        <translation>CG [mm]</translation>
    </message>
    <message>
        <source>EWD [°]</source>
        <translation>Decalage [°]</translation>
    </message>
    <message>
        <source>Stabi [%]</source>
        <translation>Margin [%]</translation>
    </message>
    <message>
        <source>so dass das Stabilitätsmass zwischen %1% (Hangflug) und</source>
        <translation>so that the static margin lies between %1% (slope soaring) and</translation>
    </message>
    <message>
        <source>werden, so dass das Stabilitätsmass zwischen %1% (Hangflug) und</source>
        <translation>so that the static margin lies between %1% (slope soaring) and</translation>
    </message>
    <message>
        <source>Anzahl der Trapeze: %1</source>
        <translation>Number of trapezoids: %1</translation>
    </message>
    <message>
        <source>%1% (Thermikflug) liegt! Feineinstellung erfolgt durch Testflüge.</source>
        <translation>%1% (thermal flying)! Fine tuning is done by test flights.</translation>
    </message>
    <message>
        <source>Wirbelgitter (Ente)</source>
        <translation>Lattice (canard)</translation>
    </message>
    <message>
        <source>Ente: kein Neutralpunkt bekannt, kein Schwerpunkt empfohlen.</source>
        <translation>Canard: no neutral point known, no CG recommended.</translation>
    </message>
    <message>
        <source>Das Wirbelgitter der Ente hat keine Werte.</source>
        <translation>The canard&apos;s lattice has no figures.</translation>
    </message>
    <message>
        <source>Das Modell sollte auf einen Schwerpunkt eingestellt werden,</source>
        <translation>The model should be balanced at a CG</translation>
    </message>
    <message>
        <source>Profil</source>
        <translation>Airfoil</translation>
    </message>
    <message>
        <source>Momentenbeiwert</source>
        <translation>Moment coefficient</translation>
    </message>
    <message>
        <source>Nullauftriebswinkel</source>
        <translation>Zero-lift angle</translation>
    </message>
    <message>
        <source>Hebelarm F--&gt;HLW</source>
        <translation>Tail arm W--&gt;S</translation>
    </message>
    <message>
        <source>SP(%1%)</source>
        <translation>CG(%1%)</translation>
    </message>
    <message>
        <source>Neutralpunkt des Modells</source>
        <translation>Neutral point of model</translation>
    </message>
    <message>
        <source>Vordere und hintere Schwerpunktlage</source>
        <translation>Forward and aft CG position</translation>
    </message>
    <message>
        <source>(Lage an der Wurzelrippe ab Nase gemessen)</source>
        <translation>(at the root rib, measured from the nose)</translation>
    </message>
    <message>
        <source>nach Schenk</source>
        <translation>by Schenk</translation>
    </message>
    <message>
        <source>Normalmodell</source>
        <translation>Tailed model</translation>
    </message>
    <message>
        <source>Nurflügel</source>
        <translation>Flying wing</translation>
    </message>
    <message>
        <source>nach Altenkirch</source>
        <translation>by Altenkirch</translation>
    </message>
    <message>
        <source>nach Rußow</source>
        <translation>by Russow</translation>
    </message>
    <message>
        <source>Schwerpunkt (Druckpunkt), Einstellwinkeldifferenz, Stabilitätsmass</source>
        <translation>CG (centre of pressure), decalage, static margin</translation>
    </message>
    <message>
        <source>(gerechnet für Auftriebsbeiwerte von 0,1 bis 1,2)</source>
        <translation>(computed for lift coefficients from 0.1 to 1.2)</translation>
    </message>
    <message>
        <source>ca            0,1     0,2     0,3     0,4     0,5     0,6</source>
        <translation>CL            0.1     0.2     0.3     0.4     0.5     0.6</translation>
    </message>
    <message>
        <source>ca            0,7     0,8     0,9     1,0     1,1     1,2</source>
        <translation>CL            0.7     0.8     0.9     1.0     1.1     1.2</translation>
    </message>
    <message>
        <source>Das Modell sollte auf einen SP und die dazu gehörige EWD eingestellt</source>
        <translation>The model should be set to a CG and the decalage that goes with it</translation>
    </message>
    <message>
        <source>Zur Zeit ist kein Standard-Drucker gewählt</source>
        <translation>No default printer is chosen at present</translation>
    </message>
    <message>
        <source>Operation auf ausgewähltem Drucker nicht verfügbar</source>
        <translation>Operation not available on the selected printer</translation>
    </message>
    <message>
        <source>Ausgewählter Drucker ist ungültig</source>
        <translation>The selected printer is not valid</translation>
    </message>
    <message>
        <source>Das Drucken ist im Gang</source>
        <translation>Printing is in progress</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Tarolin-Entwicklung</source>
        <translation>The Tarolin developers</translation>
    </message>
    <message>
        <source>Dieses Programm darf frei kopiert und weitergegeben werden.</source>
        <translation>This program may be copied and passed on freely.</translation>
    </message>
    <message>
        <source>Berechnet, wo der Schwerpunkt eines Flugmodells liegen muss und mit welcher
Einstellwinkeldifferenz Flügel und Höhenleitwerk einzubauen sind.
Außerdem gelten Qts eigene Optionen wie -platform, -style und -geometry.</source>
        <translation>Computes where the centre of gravity of a model aircraft must lie and at which
decalage wing and stabilizer are to be set.
Qt&apos;s own options such as -platform, -style and -geometry apply as well.</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe und beendet das Programm.</source>
        <translation>Shows this help and ends the program.</translation>
    </message>
    <message>
        <source>Zeigt die Versionsnummer und beendet das Programm.</source>
        <translation>Shows the version number and ends the program.</translation>
    </message>
    <message>
        <source>MODELL.dam</source>
        <translation>MODEL.dam</translation>
    </message>
    <message>
        <source>Modelldatei, die beim Start geöffnet wird.</source>
        <translation>Model file to open at start.</translation>
    </message>
    <message>
        <source>[MODELL.dam]</source>
        <translation>[MODEL.dam]</translation>
    </message>
    <message>
        <source>tarolin: %1
Hilfe: tarolin --help
</source>
        <translation>tarolin: %1
Help: tarolin --help
</translation>
    </message>
    <message>
        <source>Unbekannte Sprache „%1“: bitte de oder en.</source>
        <translation>Unknown language “%1”: please de or en.</translation>
    </message>
    <message>
        <source>Es kann nur eine Modelldatei geöffnet werden, nicht %1.</source>
        <translation>Only one model file can be opened, not %1.</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>XFLR5-Flugzeug (*.xml)</source>
        <translation>XFLR5 plane (*.xml)</translation>
    </message>
    <message>
        <source>AVL-Geometrie (*.avl)</source>
        <translation>AVL geometry (*.avl)</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Datenblatt drucken</source>
        <translation>Print data sheet</translation>
    </message>
    <message>
        <source>Schwerpunktschablone drucken</source>
        <translation>Print CG template</translation>
    </message>
    <message>
        <source>Drucker einstellen</source>
        <translation>Printer setup</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Grundriss und Profil</source>
        <translation>Planform and airfoil</translation>
    </message>
    <message>
        <source>Schwerpunkt auswiegen</source>
        <translation>Weigh the CG</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Modellname:</source>
        <translation>Model name:</translation>
    </message>
    <message>
        <source>Rechnen</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Profildatei</source>
        <translation>Airfoil file</translation>
    </message>
    <message>
        <source>Hilfe: Siehe ReadMe-Dokument</source>
        <translation>Help: see the ReadMe document</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Eingaben</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>( Alle Massangaben bitte in Millimeter )</source>
        <translation>( Please give all dimensions in millimetres )</translation>
    </message>
    <message>
        <source>Anzahl der Trapeze :</source>
        <translation>Trapezoids :</translation>
    </message>
    <message>
        <source>Abstand Vorderkante Flügel zu Vorderkante Höhenleitwerk</source>
        <translation>Distance leading edge wing to leading edge stabilizer</translation>
    </message>
    <message>
        <source>Flügelprofil</source>
        <translation>Wing airfoil</translation>
    </message>
    <message>
        <source>Momentenbeiwert (cm0)</source>
        <translation>Moment coeff. (cm0)</translation>
    </message>
    <message>
        <source>Nullauftriebswinkel (a0)</source>
        <translation>Zero-lift angle (a0)</translation>
    </message>
    <message>
        <source>Ergebnisse</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Geometrische Werte</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>Neutralpunkt und Schwerpunkt des Modells</source>
        <translation>Neutral point and CG of the model</translation>
    </message>
    <message>
        <source>Lage an der Wurzelrippe ab Nase gemessen in Millimeter</source>
        <translation>At the root rib, measured from the nose in millimetres</translation>
    </message>
    <message>
        <source>Neutralpkt.</source>
        <translation>Neutral pt.</translation>
    </message>
    <message>
        <source>nach Russow</source>
        <translation>by Russow</translation>
    </message>
    <message>
        <source>Dimensionen: SP in [mm], EWD in  [Grad], Stabi in [%]</source>
        <translation>Units: CG in [mm], decalage in [deg], margin in [%]</translation>
    </message>
    <message>
        <source>Im unterlegten Bereich sollte der bevorzugte Einsatzbereich des Modells liegen</source>
        <translation>The model&apos;s preferred flight range should lie in the shaded area</translation>
    </message>
    <message>
        <source>Einzelwerte rechnen</source>
        <translation>Single values</translation>
    </message>
    <message>
        <source>Schwerpunkt</source>
        <translation>CG</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Einstellwinkeldifferenz</source>
        <translation>Decalage</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Stabilitätsmass</source>
        <translation>Static margin</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Anzahl der Trapeze des Flügels</source>
        <translation>Number of trapezoids of the wing</translation>
    </message>
    <message>
        <source>Anzahl der Trapeze des Höhenleitwerks</source>
        <translation>Number of trapezoids of the stabilizer</translation>
    </message>
    <message>
        <source>Abstand Vorderkante Flügel zu Vorderkante Höhenleitwerk in Millimeter</source>
        <translation>Distance leading edge wing to leading edge stabilizer in millimetres</translation>
    </message>
    <message>
        <source>Momentenbeiwert cm0</source>
        <translation>Moment coefficient cm0</translation>
    </message>
    <message>
        <source>Nullauftriebswinkel a0 in Grad</source>
        <translation>Zero-lift angle a0 in degrees</translation>
    </message>
    <message>
        <source>Einzelwert Schwerpunkt in Millimeter</source>
        <translation>Single value CG in millimetres</translation>
    </message>
    <message>
        <source>Einzelwert Einstellwinkeldifferenz in Grad</source>
        <translation>Single value decalage in degrees</translation>
    </message>
    <message>
        <source>Einzelwert Stabilitätsmass in Prozent</source>
        <translation>Single value static margin in per cent</translation>
    </message>
    <message>
        <source>Flügel: Spannweite, Profiltiefe und Pfeilung je Station</source>
        <translation>Wing: span, chord and sweep per station</translation>
    </message>
    <message>
        <source>Höhenleitwerk: Spannweite, Profiltiefe und Pfeilung je Station</source>
        <translation>Stabilizer: span, chord and sweep per station</translation>
    </message>
    <message>
        <source>Geometrische Werte von Flügel und Höhenleitwerk</source>
        <translation>Geometry of wing and stabilizer</translation>
    </message>
    <message>
        <source>Schwerpunkt, Einstellwinkeldifferenz und Stabilitätsmass je Auftriebsbeiwert</source>
        <translation>CG, decalage and static margin per lift coefficient</translation>
    </message>
    <message>
        <source>Sprache der Oberfläche: de (Deutsch) oder en (Englisch). Ohne die Option Deutsch, wenn das Gebietsschema (LC_ALL, LC_MESSAGES, LANG) deutsch oder C/POSIX ist, sonst Englisch.</source>
        <translation>Language of the interface: de (German) or en (English). Without the option German when the locale (LC_ALL, LC_MESSAGES, LANG) is German or C/POSIX, English otherwise.</translation>
    </message>
    <message>
        <source>ca</source>
        <translation>CL</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>CG</translation>
    </message>
    <message>
        <source>EWD</source>
        <translation>Dec.</translation>
    </message>
    <message>
        <source>Nurflügel auslegen</source>
        <translation>Design a flying wing</translation>
    </message>
    <message>
        <source>Zeile %1 der Profildatei: %2</source>
        <translation>Line %1 of the airfoil file: %2</translation>
    </message>
    <message>
        <source>die Zahl %1 liegt außerhalb des Zahlenbereichs</source>
        <translation>the number %1 lies outside the range of numbers</translation>
    </message>
    <message>
        <source>die Punktzahlen %1 und %2 für Ober- und Unterseite passen nicht zu den %3 Punkten, die folgen</source>
        <translation>the point counts %1 and %2 for upper and lower surface do not match the %3 points that follow</translation>
    </message>
    <message>
        <source>Profil hinten gekürzt: Endleiste bei %1 % der Profiltiefe, für cm0 und a0 bis 100 % verlängert</source>
        <translation>Airfoil cut short: trailing edge at %1 % of the chord, extended to 100 % for cm0 and a0</translation>
    </message>
    <message>
        <source>Profil auf die Sehne gedreht: %1°</source>
        <translation>Airfoil turned onto the chord: %1°</translation>
    </message>
    <message>
        <source>Profil auf die Sehne verschoben: %1 % der Profiltiefe</source>
        <translation>Airfoil moved onto the chord: %1 % of the chord</translation>
    </message>
    <message>
        <source>Punkt %1: %2</source>
        <translation>Point %1: %2</translation>
    </message>
    <message>
        <source>keine endliche Zahl</source>
        <translation>not a finite number</translation>
    </message>
    <message>
        <source>der Punkt mit y = %1 % der Profiltiefe liegt weit über oder unter der Profilsehne</source>
        <translation>the point with y = %1 % of the chord lies far above or below the chord line</translation>
    </message>
    <message>
        <source>Ober- und Unterseite laufen nicht je von der Endleiste zur Nase und zurück</source>
        <translation>upper and lower surface do not each run from the trailing edge to the nose and back</translation>
    </message>
    <message>
        <source>der Punkt mit x = %1 % der Profiltiefe liegt vor der Nase oder hinter der Endleiste</source>
        <translation>the point with x = %1 % of the chord lies before the nose or behind the trailing edge</translation>
    </message>
    <message>
        <source>der Punkt mit x = %1 liegt weit außerhalb der Profiltiefe</source>
        <translation>the point with x = %1 lies far outside the chord</translation>
    </message>
    <message>
        <source>%1 muss größer als %2 und höchstens %3 sein.</source>
        <translation>%1 must be greater than %2 and at most %3.</translation>
    </message>
    <message>
        <source>%1 muss zwischen %2 und %3 liegen.</source>
        <translation>%1 must lie between %2 and %3.</translation>
    </message>
    <message>
        <source>%1 ist keine Zahl.</source>
        <translation>%1 is not a number.</translation>
    </message>
    <message>
        <source>außen</source>
        <translation>at the tip</translation>
    </message>
    <message>
        <source>Die Leitwerkshöhe</source>
        <translation>The tail height</translation>
    </message>
    <message>
        <source>Der V-Winkel des Leitwerks</source>
        <translation>The V-tail angle</translation>
    </message>
    <message>
        <source>Die V-Form von Trapez %1</source>
        <translation>The dihedral of trapezoid %1</translation>
    </message>
    <message>
        <source>Die Untergrenze des Leitwerkswirkungsgrads η</source>
        <translation>The lower bound of the tail efficiency η</translation>
    </message>
    <message>
        <source>Der Momentenbeiwert cm0 %1</source>
        <translation>The moment coefficient cm0 %1</translation>
    </message>
    <message>
        <source>Der Nullauftriebswinkel a0 %1</source>
        <translation>The zero-lift angle a0 %1</translation>
    </message>
    <message>
        <source>Der Auftriebsbeiwert</source>
        <translation>The lift coefficient</translation>
    </message>
    <message>
        <source>Das Stabilitätsmaß</source>
        <translation>The static margin</translation>
    </message>
    <message>
        <source>Die Schränkung von Station %1</source>
        <translation>The washout at station %1</translation>
    </message>
    <message>
        <source>Der Schwerpunkt %1</source>
        <translation>The CG %1</translation>
    </message>
    <message>
        <source>Die Masse %1</source>
        <translation>The mass %1</translation>
    </message>
    <message>
        <source>Die Geschwindigkeit %1</source>
        <translation>The speed %1</translation>
    </message>
    <message>
        <source>Die Trimmung %1</source>
        <translation>The trim %1</translation>
    </message>
    <message>
        <source>Die Lufttemperatur</source>
        <translation>The air temperature</translation>
    </message>
    <message>
        <source>Die Platzhöhe</source>
        <translation>The field elevation</translation>
    </message>
    <message>
        <source>„%1“: %2</source>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <source>%1 ist kein Text.</source>
        <translation>%1 is not a text.</translation>
    </message>
    <message>
        <source>%1 ist keine von „grad“, „mm“ und „servo“.</source>
        <translation>%1 is none of “grad”, “mm” and “servo”.</translation>
    </message>
    <message>
        <source>in Zeile %1</source>
        <translation>in row %1</translation>
    </message>
    <message>
        <source>%1 sind keine Liste.</source>
        <translation>%1 are not a list.</translation>
    </message>
    <message>
        <source>Zeile %1 ist kein Objekt.</source>
        <translation>Row %1 is not an object.</translation>
    </message>
    <message>
        <source>keine Liste von %1 Werten.</source>
        <translation>not a list of %1 values.</translation>
    </message>
    <message>
        <source>Der Name der Profildatei außen</source>
        <translation>The name of the tip airfoil file</translation>
    </message>
    <message>
        <source>Die Flüge der Flugerprobung</source>
        <translation>The flights of the flight test</translation>
    </message>
    <message>
        <source>Die Einheit der Trimmung</source>
        <translation>The unit of the trim</translation>
    </message>
    <message>
        <source>sie ist keine gültige JSON-Datei (Fehler an Stelle %1)</source>
        <translation>it is no valid JSON file (error at position %1)</translation>
    </message>
    <message>
        <source>sie enthält kein JSON-Objekt</source>
        <translation>it holds no JSON object</translation>
    </message>
    <message>
        <source>die Formatnummer fehlt</source>
        <translation>the format number is missing</translation>
    </message>
    <message>
        <source>die Formatnummer ist keine Zahl</source>
        <translation>the format number is not a number</translation>
    </message>
    <message>
        <source>das Format %1 ist unbekannt (gelesen wird Format %2)</source>
        <translation>format %1 is unknown (format %2 is read)</translation>
    </message>
    <message>
        <source>sie ist größer als 1 MB</source>
        <translation>it is larger than 1 MB</translation>
    </message>
    <message>
        <source>Die Zusatzdatei „%1“ kann nicht verwendet werden: %2.<byte value="xd"/>Für die Zusatzangaben gelten die Vorgabewerte; das Modell selbst ist geladen.<byte value="xd"/>Beim nächsten Speichern bleibt die bisherige Datei als „%3“ erhalten.</source>
        <translation>The extras file “%1” cannot be used: %2.<byte value="xd"/>The extra inputs have their default values; the model itself is loaded.<byte value="xd"/>On the next save the previous file is kept as “%3”.</translation>
    </message>
    <message>
        <source>Die Zusatzdatei „%1“ ist nicht vollständig lesbar. Diese Angaben haben ihren Vorgabewert erhalten:<byte value="xd"/>%2<byte value="xd"/>Alle anderen Angaben und das Modell selbst sind geladen.<byte value="xd"/>Beim nächsten Speichern bleibt die bisherige Datei als „%3“ erhalten.</source>
        <translation>The extras file “%1” cannot be read completely. These inputs have their default values:<byte value="xd"/>%2<byte value="xd"/>All other inputs and the model itself are loaded.<byte value="xd"/>On the next save the previous file is kept as “%3”.</translation>
    </message>
    <message>
        <source>%1: die Zahl ist zu groß.</source>
        <translation>%1: the number is too large.</translation>
    </message>
    <message>
        <source>Auflage vorn</source>
        <translation>Front support</translation>
    </message>
    <message>
        <source>Auflage hinten</source>
        <translation>Rear support</translation>
    </message>
    <message>
        <source>Waage vorn</source>
        <translation>Front scale</translation>
    </message>
    <message>
        <source>Waage hinten</source>
        <translation>Rear scale</translation>
    </message>
    <message>
        <source>Waage vorn zeigt weniger als 0 g an: bitte die Anzeige prüfen.</source>
        <translation>Front scale shows less than 0 g: please check its reading.</translation>
    </message>
    <message>
        <source>Waage hinten zeigt weniger als 0 g an: bitte die Anzeige prüfen.</source>
        <translation>Rear scale shows less than 0 g: please check its reading.</translation>
    </message>
    <message>
        <source>Auflage vorn und Auflage hinten liegen an derselben Stelle: so lässt sich der Schwerpunkt nicht bestimmen.</source>
        <translation>Front support and rear support are at the same place: the CG cannot be found so.</translation>
    </message>
    <message>
        <source>Gesamtmasse</source>
        <translation>Total mass</translation>
    </message>
    <message>
        <source>Die Gesamtmasse muss größer als 0 g sein.</source>
        <translation>The total mass must be greater than 0 g.</translation>
    </message>
    <message>
        <source>Die mittlere Flügeltiefe des letzten Laufs ist 0: kein Stabilitätsmaß.</source>
        <translation>The mean chord of the last run is 0: no static margin.</translation>
    </message>
    <message>
        <source>Für diese Ente kennt das Programm keinen Neutralpunkt: kein Stabilitätsmaß.</source>
        <translation>For this canard the program knows no neutral point: no static margin.</translation>
    </message>
    <message>
        <source>Stabilitätsmaß: die Zahl ist zu groß.</source>
        <translation>Static margin: the number is too large.</translation>
    </message>
    <message>
        <source>Zielschwerpunkt</source>
        <translation>Target CG</translation>
    </message>
    <message>
        <source>Ballastort</source>
        <translation>Ballast at</translation>
    </message>
    <message>
        <source>Zielschwerpunkt und Ballastort sind gleich: der Ballast muss weiter vom Schwerpunkt entfernt liegen als das Ziel.</source>
        <translation>Target CG and ballast position are the same: the ballast must lie further from the CG than the target.</translation>
    </message>
    <message>
        <source>Der Ballastort muss hinter dem Zielschwerpunkt liegen: Ballast an dieser Stelle bringt den Schwerpunkt nicht dorthin.</source>
        <translation>The ballast must lie behind the target CG: ballast at this place does not move the CG there.</translation>
    </message>
    <message>
        <source>Der Ballastort muss vor dem Zielschwerpunkt liegen (die Nase ist negativ): Ballast an dieser Stelle bringt den Schwerpunkt nicht dorthin.</source>
        <translation>The ballast must lie ahead of the target CG (the nose is negative): ballast at this place does not move the CG there.</translation>
    </message>
    <message>
        <source>Ballastmasse</source>
        <translation>Ballast mass</translation>
    </message>
    <message>
        <source>Neue Gesamtmasse</source>
        <translation>New total mass</translation>
    </message>
    <message>
        <source>%1 mm vor dem Bereich (kopflastig)</source>
        <translation>%1 mm ahead of the range (nose-heavy)</translation>
    </message>
    <message>
        <source>%1 mm hinter dem Bereich (schwanzlastig)</source>
        <translation>%1 mm behind the range (tail-heavy)</translation>
    </message>
    <message>
        <source>im Bereich</source>
        <translation>within the range</translation>
    </message>
    <message>
        <source>erst nach „Rechnen“ im Hauptfenster</source>
        <translation>only after “Calculate” in the main window</translation>
    </message>
    <message>
        <source>%1 bis %2 mm, %3 bei %4 mm</source>
        <translation>%1 to %2 mm, %3 at %4 mm</translation>
    </message>
    <message>
        <source>%1
(aus der letzten gelungenen Rechnung; die letzte brachte einen Fehler)</source>
        <translation>%1
(from the last successful calculation; the latest one failed)</translation>
    </message>
    <message>
        <source>Wiegen</source>
        <translation>Weighing</translation>
    </message>
    <message>
        <source>Das Modell liegt auf zwei Auflagen, jede auf einer Waage. Lagen in mm hinter der Vorderkante der Flügelwurzel, davor negativ.</source>
        <translation>The model rests on two supports, each on a scale. Positions in mm behind the leading edge of the wing root, negative ahead of it.</translation>
    </message>
    <message>
        <source>Empfohlener Bereich</source>
        <translation>Recommended range</translation>
    </message>
    <message>
        <source>Lage zum Bereich</source>
        <translation>Against the range</translation>
    </message>
    <message>
        <source>Stabilitätsmaß</source>
        <translation>Static margin</translation>
    </message>
    <message>
        <source>Meldung Wiegen</source>
        <translation>Weighing message</translation>
    </message>
    <message>
        <source>Ballast</source>
        <translation>Ballast</translation>
    </message>
    <message>
        <source>Meldung Ballast</source>
        <translation>Ballast message</translation>
    </message>
    <message>
        <source>In den Rechner übernehmen</source>
        <translation>Use in the calculator</translation>
    </message>
    <message>
        <source>Bitte beide Auflagen und beide Waagen eintragen.</source>
        <translation>Please enter both supports and both scales.</translation>
    </message>
    <message>
        <source>kein empfohlener Bereich</source>
        <translation>no recommended range</translation>
    </message>
    <message>
        <source>Dazu erst den Schwerpunkt auswiegen.</source>
        <translation>First weigh the CG.</translation>
    </message>
    <message>
        <source>Zielschwerpunkt eintragen, oder erst „Rechnen“ im Hauptfenster: dann steht hier die Mitte des empfohlenen Bereichs.</source>
        <translation>Enter a target CG, or first “Calculate” in the main window: then the middle of the recommended range stands here.</translation>
    </message>
    <message>
        <source>Bitte Zielschwerpunkt und Ballastort eintragen.</source>
        <translation>Please enter the target CG and the ballast position.</translation>
    </message>
    <message>
        <source>Der Schwerpunkt liegt schon am Ziel: kein Ballast nötig.</source>
        <translation>The CG is already at the target: no ballast needed.</translation>
    </message>
    <message>
        <source>Für eine Ente rechnet das Hauptfenster keine Trimmtabelle: der Rechner unter „Einzelwerte rechnen“ braucht ein Leitwerk hinter dem Flügel.</source>
        <translation>For a canard the main window computes no trim table: the calculator under “Single values” needs a tail behind the wing.</translation>
    </message>
    <message>
        <source>An „Nurflügel auslegen“ übergeben</source>
        <translation>Hand to “Design a flying wing”</translation>
    </message>
    <message>
        <source>Zeigt in „Nurflügel auslegen“ das Stabilitätsmaß beim gemessenen Schwerpunkt und den Auftriebsbeiwert, bei dem der Flügel mit ihm trimmt.</source>
        <translation>Shows in “Design a flying wing” the static margin at the weighed CG and the lift coefficient at which the wing trims with it.</translation>
    </message>
    <message>
        <source>Setzt den gemessenen Schwerpunkt in das Feld Schwerpunkt unter „Einzelwerte rechnen“.</source>
        <translation>Puts the weighed CG into the field CG under “Single values”.</translation>
    </message>
    <message>
        <source>aus dem Flügel</source>
        <translation>by the wing alone</translation>
    </message>
    <message>
        <source>NP %1</source>
        <translation>NP %1</translation>
    </message>
    <message>
        <source>NP des Wirbelgitters</source>
        <translation>NP of the lattice</translation>
    </message>
    <message>
        <source>NP des Wirbelgitters mit %1</source>
        <translation>NP of the lattice with %1</translation>
    </message>
    <message>
        <source>NP des Flügels</source>
        <translation>NP of the wing</translation>
    </message>
    <message>
        <source>Flugerprobung</source>
        <translation>Flight test</translation>
    </message>
    <message>
        <source>Gewogener Schwerpunkt</source>
        <translation>Weighed CG</translation>
    </message>
    <message>
        <source>Stabilitätsmaß dort</source>
        <translation>Static margin there</translation>
    </message>
    <message>
        <source>Trimmt bei ca</source>
        <translation>Trims at ca</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Airfoils</translation>
    </message>
    <message>
        <source>cm0 innen</source>
        <translation>cm0 root</translation>
    </message>
    <message>
        <source>a0 innen</source>
        <translation>a0 root</translation>
    </message>
    <message>
        <source>Innen gilt das Profil des Hauptfensters (Momentenbeiwert und Nullauftriebswinkel).</source>
        <translation>At the root the main window&apos;s airfoil applies (moment coefficient and zero-lift angle).</translation>
    </message>
    <message>
        <source>cm0 außen</source>
        <translation>cm0 tip</translation>
    </message>
    <message>
        <source>a0 außen</source>
        <translation>a0 tip</translation>
    </message>
    <message>
        <source>Profildatei außen …</source>
        <translation>Tip airfoil file …</translation>
    </message>
    <message>
        <source>Auslegung</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Auftriebsbeiwert</source>
        <translation>Lift coefficient</translation>
    </message>
    <message>
        <source>Schränkung jeder Station gegen die Wurzel, in Grad, Nase hoch positiv (die Wurzel hat 0):</source>
        <translation>Washout of each station against the root, in degrees, nose up positive (the root has 0):</translation>
    </message>
    <message>
        <source>Schränkung Station %1</source>
        <translation>Washout station %1</translation>
    </message>
    <message>
        <source>Berechnete Schränkung eintragen</source>
        <translation>Enter the computed washout</translation>
    </message>
    <message>
        <source>Trägt die Schränkung des Wirbelgitters, linear von der Wurzel zur Endrippe, in die Felder der Stationen ein.</source>
        <translation>Enters the lattice&apos;s washout, linear from the root to the tip rib, into the stations&apos; fields.</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Schränkung (Wirbelgitter)</source>
        <translation>Washout (lattice)</translation>
    </message>
    <message>
        <source>Schränkung (Panknin)</source>
        <translation>Washout (Panknin)</translation>
    </message>
    <message>
        <source>Anstellwinkel der Wurzel</source>
        <translation>Root angle of attack</translation>
    </message>
    <message>
        <source>Neutralpunkt (Wirbelgitter)</source>
        <translation>Neutral point (lattice)</translation>
    </message>
    <message>
        <source>Trimmtabelle der eingetragenen Schränkung</source>
        <translation>Trim table of the entered washout</translation>
    </message>
    <message>
        <source>ca %1</source>
        <translation>ca %1</translation>
    </message>
    <message>
        <source>Trimmtabelle</source>
        <translation>Trim table</translation>
    </message>
    <message>
        <source>Schwerpunkt in mm</source>
        <translation>CG in mm</translation>
    </message>
    <message>
        <source>Stabilitätsmaß in %</source>
        <translation>Static margin in %</translation>
    </message>
    <message>
        <source>Unterlegt: Stabilitätsmaß von %1 bis %2 %.</source>
        <translation>Shaded: static margin from %1 to %2 %.</translation>
    </message>
    <message>
        <source>aus %1</source>
        <translation>from %1</translation>
    </message>
    <message>
        <source>Erst „Rechnen“ im Hauptfenster, mit einem Nurflügel (Abstand 0).</source>
        <translation>First “Calculate” in the main window, with a flying wing (distance 0).</translation>
    </message>
    <message>
        <source>Dieses Fenster ist für Nurflügel: das gerechnete Modell hat ein Höhenleitwerk (Abstand größer als 0).</source>
        <translation>This window is for flying wings: the calculated model has a stabilizer (distance greater than 0).</translation>
    </message>
    <message>
        <source>Dieses Fenster ist für Nurflügel: das gerechnete Modell ist eine Ente, mit dem Leitwerk vor dem Flügel (Abstand kleiner als 0).</source>
        <translation>This window is for flying wings: the calculated model is a canard, with the tail ahead of the wing (distance less than 0).</translation>
    </message>
    <message>
        <source>Aus der letzten gelungenen Rechnung; die letzte brachte einen Fehler.</source>
        <translation>From the last successful calculation; the latest one failed.</translation>
    </message>
    <message>
        <source>bei Spannweite %1 mm%2</source>
        <translation>at span %1 mm%2</translation>
    </message>
    <message>
        <source> (Endrippe)</source>
        <translation> (tip rib)</translation>
    </message>
    <message>
        <source>keiner, ohne trimmende Schränkung</source>
        <translation>none, without a washout that trims</translation>
    </message>
    <message>
        <source>%1 (der Flügel hat mehrere Trapeze: gerechnet für das gerade Ersatztrapez aus Wurzel- und Endrippe)</source>
        <translation>%1 (the wing has several trapezoids: computed for the straight equivalent trapezoid of root and tip rib)</translation>
    </message>
    <message>
        <source>%1 hinter der Nasenleiste der Wurzel</source>
        <translation>%1 behind the root&apos;s leading edge</translation>
    </message>
    <message>
        <source>%1 vor dem %2</source>
        <translation>%1 ahead of the %2</translation>
    </message>
    <message>
        <source>Die Profildatei außen ließ sich nicht öffnen; cm0 und a0 außen bleiben.</source>
        <translation>The tip airfoil file could not be opened; cm0 and a0 at the tip stay.</translation>
    </message>
    <message>
        <source>Die Profildatei außen ist kein brauchbares Profil; cm0 und a0 außen bleiben.</source>
        <translation>The tip airfoil file is no usable airfoil; cm0 and a0 at the tip stay.</translation>
    </message>
    <message>
        <source>Die Profildatei außen ist kein brauchbares Profil (%1); cm0 und a0 außen bleiben.</source>
        <translation>The tip airfoil file is no usable airfoil (%1); cm0 and a0 at the tip stay.</translation>
    </message>
    <message>
        <source>%1 cm0 und a0 außen bleiben.</source>
        <translation>%1 cm0 and a0 at the tip stay.</translation>
    </message>
    <message>
        <source>Rechenmodell: das Wirbelgitter des Flügels, wie es für den Neutralpunkt gerechnet wird; jeder Streifen sieht den Anstellwinkel plus seine Schränkung minus seinen Nullauftriebswinkel und trägt sein Profilmoment cm0 × Tiefe² × Breite bei, a0 und cm0 laufen über die halbe Spannweite linear von innen nach außen, die Schränkung in jedem Trapez linear; das Moment um den Neutralpunkt ist dann fest, und der Flügel trimmt, wo es gleich Auftriebsbeiwert mal Stabilitätsmaß ist.</source>
        <translation>Model: the wing&apos;s vortex lattice as computed for the neutral point; each strip sees the angle of attack plus its washout minus its zero-lift angle and adds its airfoil moment cm0 × chord² × width; a0 and cm0 run linearly over the half span from root to tip, the washout linearly in each trapezoid; the moment about the neutral point is then fixed, and the wing trims where it equals lift coefficient times static margin.</translation>
    </message>
    <message>
        <source>Der Schwerpunkt für %2 % %3 (%4) liegt hinter dem Neutralpunkt des Wirbelgitters (%1): dort ausgewogen wäre das Modell instabil.</source>
        <translation>The CG for %2 % %3 (%4) lies behind the vortex lattice&apos;s neutral point (%1): balanced there, the model would be unstable.</translation>
    </message>
    <message>
        <source>Die Schwerpunkte für %2 % %3 (%4) und %5 (%6) liegen hinter dem Neutralpunkt des Wirbelgitters (%1): dort ausgewogen wäre das Modell instabil.</source>
        <translation>The CGs for %2 % %3 (%4) and %5 (%6) lie behind the vortex lattice&apos;s neutral point (%1): balanced there, the model would be unstable.</translation>
    </message>
    <message>
        <source>Die Schwerpunkte für %2 % %3 (%4), %5 (%6) und %7 (%8) liegen hinter dem Neutralpunkt des Wirbelgitters (%1): dort ausgewogen wäre das Modell instabil.</source>
        <translation>The CGs for %2 % %3 (%4), %5 (%6) and %7 (%8) lie behind the vortex lattice&apos;s neutral point (%1): balanced there, the model would be unstable.</translation>
    </message>
    <message>
        <source>Für eine Ente kennt nur das Wirbelgitter den Neutralpunkt, und es hat keine Werte: kein empfohlener Schwerpunkt.</source>
        <translation>For a canard only the vortex lattice knows the neutral point, and it has no figures: no recommended CG.</translation>
    </message>
    <message>
        <source>Neutralpunkt %1 (%2)</source>
        <translation>Neutral point %1 (%2)</translation>
    </message>
    <message>
        <source>Vorderes Ende des Neutralpunktbands, %1 (%2); es reicht bis %3 (%4)</source>
        <translation>Front end of the neutral-point band, %1 (%2); it reaches back to %3 (%4)</translation>
    </message>
    <message>
        <source>%1; das Wirbelgitter hat keine Werte.</source>
        <translation>%1; the vortex lattice has no figures.</translation>
    </message>
    <message>
        <source>%1. Schenk, Altenkirch und Russow kennen V-Winkel und V-Form nicht und stehen nicht im Band (nach Russow %2).</source>
        <translation>%1. Schenk, Altenkirch and Russow know neither V angle nor dihedral and stand outside the band (by Russow %2).</translation>
    </message>
    <message>
        <source>%1; das Wirbelgitter hat keine Werte, und V-Winkel und V-Form kennen die drei Verfahren nicht.</source>
        <translation>%1; the vortex lattice has no figures, and the three methods know neither V angle nor dihedral.</translation>
    </message>
    <message>
        <source>%1. Schenk, Altenkirch und Russow kennen keine Ente.</source>
        <translation>%1. Schenk, Altenkirch and Russow know no canard.</translation>
    </message>
    <message>
        <source>innen</source>
        <translation>at the root</translation>
    </message>
    <message>
        <source>Wirbelgitter, η %1</source>
        <translation>Vortex lattice, η %1</translation>
    </message>
    <message>
        <source>Ohne mittlere Flügeltiefe gibt es keinen Schwerpunktbereich.</source>
        <translation>Without the wing&apos;s mean aerodynamic chord there is no CG range.</translation>
    </message>
    <message>
        <source>des Flügels</source>
        <translation>of the wing</translation>
    </message>
    <message>
        <source>Wirbelgitter</source>
        <translation>Vortex lattice</translation>
    </message>
    <message>
        <source>Es ist kein Neutralpunkt berechnet: bitte zuerst rechnen.</source>
        <translation>No neutral point has been calculated: please calculate first.</translation>
    </message>
    <message>
        <source>Neutralpunkt bei %1 mm, Schwerpunkt bis %2 mm</source>
        <translation>Neutral point at %1 mm, CG up to %2 mm</translation>
    </message>
    <message>
        <source>Neutralpunkt zwischen %1 und %2 mm, Schwerpunkt bis %3 mm</source>
        <translation>Neutral point between %1 and %2 mm, CG up to %3 mm</translation>
    </message>
    <message>
        <source>Das Wirbelgitter gibt diesem Flügel keinen Auftrieb.</source>
        <translation>The vortex lattice gives this wing no lift.</translation>
    </message>
    <message>
        <source>Schränkung trimmt diesen Flügel nicht: er ist nicht gepfeilt, also verschiebt Schränkung seinen Auftrieb nicht in Flugrichtung. Ein ungepfeilter Nurflügel trimmt nur über das Profil (positives cm0).</source>
        <translation>Washout does not trim this wing: it is not swept, so washout does not move its lift fore and aft. An unswept flying wing trims through its airfoil only (positive cm0).</translation>
    </message>
    <message>
        <source>Schränkung allein trimmt diesen Flügel nicht: nötig wären mehr als %1. Mehr Pfeilung, ein kleineres Stabilitätsmaß oder ein Profil mit größerem cm0 helfen.</source>
        <translation>Washout alone does not trim this wing: it would take more than %1. More sweep, a smaller static margin or an airfoil with a larger cm0 will help.</translation>
    </message>
    <message>
        <source>Für diesen Schwerpunkt gibt es keine Trimmung.</source>
        <translation>There is no trim for this CG.</translation>
    </message>
    <message>
        <source>Mit diesem Schwerpunkt ist der Flügel instabil: er liegt nicht vor dem Neutralpunkt.</source>
        <translation>With this CG the wing is unstable: the CG does not lie ahead of the neutral point.</translation>
    </message>
    <message>
        <source>Mit dieser Schränkung trimmt der Flügel bei keinem positiven Auftriebsbeiwert: er braucht mehr Schränkung (Spitze mit der Nase nach unten) oder ein Profil mit größerem cm0.</source>
        <translation>With this washout the wing trims at no positive lift coefficient: it needs more washout (tip nose down) or an airfoil with a larger cm0.</translation>
    </message>
    <message>
        <source>Mit diesem Schwerpunkt trimmt der Flügel erst über einem Auftriebsbeiwert von %1: der Schwerpunkt liegt zu nah am Neutralpunkt.</source>
        <translation>With this CG the wing trims only above a lift coefficient of %1: the CG is too close to the neutral point.</translation>
    </message>
    <message>
        <source>Der Flügel braucht mindestens Wurzel und Endrippe.</source>
        <translation>The wing needs at least a root and a tip rib.</translation>
    </message>
    <message>
        <source>Eine Station des Flügels ist keine Zahl.</source>
        <translation>A station of the wing is not a number.</translation>
    </message>
    <message>
        <source>Der Flügel hat keine Spannweite.</source>
        <translation>The wing has no span.</translation>
    </message>
    <message>
        <source>Die Wurzel des Flügels hat keine Profiltiefe.</source>
        <translation>The wing&apos;s root has no chord.</translation>
    </message>
    <message>
        <source>Für jede Station des Flügels braucht es eine Schränkung.</source>
        <translation>Every station of the wing needs its washout.</translation>
    </message>
    <message>
        <source>Der Flügel hat keine Fläche.</source>
        <translation>The wing has no area.</translation>
    </message>
    <message>
        <source>Für einen ungepfeilten Flügel gibt Panknins Formel keinen Wert: sie teilt durch die Pfeilung, und ohne Pfeilung trimmt Schränkung nicht.</source>
        <translation>Panknin&apos;s formula gives no value for an unswept wing: it divides by the sweep, and without sweep washout does not trim.</translation>
    </message>
    <message>
        <source>Panknins Formel ergibt für diesen Flügel mehr als %1 Schränkung: zu wenig Pfeilung oder Streckung für diesen Auftriebsbeiwert und dieses Stabilitätsmaß.</source>
        <translation>Panknin&apos;s formula gives more than %1 of washout for this wing: too little sweep or aspect ratio for this lift coefficient and this static margin.</translation>
    </message>
    <message>
        <source>der Schwerpunkt</source>
        <translation>the CG</translation>
    </message>
    <message>
        <source>die Masse</source>
        <translation>the mass</translation>
    </message>
    <message>
        <source>die Geschwindigkeit</source>
        <translation>the speed</translation>
    </message>
    <message>
        <source>die Trimmung</source>
        <translation>the trim</translation>
    </message>
    <message>
        <source>Zeile %1 zählt nicht: %2 fehlt.</source>
        <translation>Row %1 does not count: %2 is missing.</translation>
    </message>
    <message>
        <source>Zeile %1 zählt nicht: %2 ist keine Zahl.</source>
        <translation>Row %1 does not count: %2 is not a number.</translation>
    </message>
    <message>
        <source>Zeile %1 zählt nicht: %2 ist zu groß.</source>
        <translation>Row %1 does not count: %2 is too large.</translation>
    </message>
    <message>
        <source>Zeile %1 zählt nicht: %2 muss größer als 0 sein.</source>
        <translation>Row %1 does not count: %2 must be greater than 0.</translation>
    </message>
    <message>
        <source>Ohne Flügelfläche und mittlere Flügeltiefe gibt es keine Auswertung: bitte zuerst das Modell rechnen.</source>
        <translation>Without the wing area and the mean aerodynamic chord there is no evaluation: please calculate the model first.</translation>
    </message>
    <message>
        <source>Die Lufttemperatur muss zwischen %1 und %2 °C liegen.</source>
        <translation>The air temperature must lie between %1 and %2 °C.</translation>
    </message>
    <message>
        <source>Die Platzhöhe muss zwischen %1 und %2 m liegen.</source>
        <translation>The field elevation must lie between %1 and %2 m.</translation>
    </message>
    <message>
        <source>Zeile %1 zählt nicht: sie gleicht Zeile %2.</source>
        <translation>Row %1 does not count: it repeats row %2.</translation>
    </message>
    <message>
        <source>Zeile %1 zählt nicht: Masse und Geschwindigkeit ergeben keinen Auftriebsbeiwert.</source>
        <translation>Row %1 does not count: mass and speed give no lift coefficient.</translation>
    </message>
    <message>
        <source>Es ist noch kein vollständiger Flug eingetragen (Schwerpunkt, Masse, Geschwindigkeit und Trimmung).</source>
        <translation>No complete flight has been entered yet (CG, mass, speed and trim).</translation>
    </message>
    <message>
        <source>Alle Flüge haben denselben Schwerpunkt: für den Neutralpunkt braucht es Flüge bei mindestens zwei, besser drei verschiedenen Schwerpunkten.</source>
        <translation>All flights have the same CG: the neutral point needs flights at two, better three different CGs at least.</translation>
    </message>
    <message>
        <source>Beim Schwerpunkt %1 mm ist nur ein Flug: für eine Steigung braucht es mindestens zwei Flüge bei verschiedenen Geschwindigkeiten.</source>
        <translation>At the CG %1 mm there is only one flight: a slope needs at least two flights at different speeds.</translation>
    </message>
    <message>
        <source>Beim Schwerpunkt %1 mm liegen die Geschwindigkeiten zu nah beieinander (Auftriebsbeiwert %2 bis %3): für eine Steigung müssen die Auftriebsbeiwerte mindestens %4 auseinanderliegen, also langsamer und schneller fliegen.</source>
        <translation>At the CG %1 mm the speeds are too close together (lift coefficient %2 to %3): for a slope the lift coefficients must lie at least %4 apart, so fly slower and faster.</translation>
    </message>
    <message>
        <source>Bei keinem Schwerpunkt lässt sich eine Steigung bestimmen: für den Neutralpunkt braucht es mindestens zwei, besser drei Schwerpunkte mit je zwei Flügen bei verschiedenen Geschwindigkeiten.</source>
        <translation>No CG gives a slope: the neutral point needs at least two, better three CGs, each with two flights at different speeds.</translation>
    </message>
    <message>
        <source>Nur bei einem Schwerpunkt lässt sich eine Steigung bestimmen: für den Neutralpunkt braucht es mindestens zwei, besser drei Schwerpunkte mit je zwei Flügen bei verschiedenen Geschwindigkeiten.</source>
        <translation>Only one CG gives a slope: the neutral point needs at least two, better three CGs, each with two flights at different speeds.</translation>
    </message>
    <message>
        <source>Die Steigungen ändern sich mit dem Schwerpunkt nicht: ihre Gerade kreuzt die Null nicht, ein Neutralpunkt lässt sich daraus nicht ablesen.</source>
        <translation>The slopes do not change with the CG: their line does not cross zero, so no neutral point can be read from it.</translation>
    </message>
    <message>
        <source>Die Gerade der Steigungen kreuzt die Null vor allen erflogenen Schwerpunkten: das Modell wäre bei jedem davon instabil geflogen. Bitte prüfen, ob die Trimmung in allen Zeilen in derselben Richtung gezählt ist.</source>
        <translation>The line of the slopes crosses zero ahead of every CG flown: the model would have been unstable at each of them. Please check that the trim is counted in the same direction in all rows.</translation>
    </message>
    <message>
        <source>Die Gerade der Steigungen ist zu flach: sie kreuzt die Null erst mehr als eine halbe mittlere Flügeltiefe hinter dem hintersten erflogenen Schwerpunkt. Für einen Neutralpunkt bitte auch mit weiter hinten liegendem Schwerpunkt fliegen.</source>
        <translation>The line of the slopes is too flat: it crosses zero more than half a mean aerodynamic chord behind the rearmost CG flown. For a neutral point please also fly with the CG further back.</translation>
    </message>
    <message>
        <source>Gemessener Neutralpunkt %1 mm (aus zwei Schwerpunkten: die Gerade geht genau durch beide Steigungen; wie genau der Punkt ist, zeigt erst die Streuung um einen dritten Schwerpunkt).</source>
        <translation>Measured neutral point %1 mm (from two CGs: the line passes exactly through both slopes; how accurate the point is, only the scatter about a third CG shows).</translation>
    </message>
    <message>
        <source>%1: mehr Flüge je Schwerpunkt, weiter auseinanderliegende Geschwindigkeiten oder Schwerpunkte helfen.</source>
        <translation>%1: more flights per CG, or speeds or CGs further apart, will help.</translation>
    </message>
    <message>
        <source>Gemessener Neutralpunkt %1 mm, mit 95 % Sicherheit zwischen %2 und %3 mm (aus %4 Schwerpunkten).</source>
        <translation>Measured neutral point %1 mm, with 95 % confidence between %2 and %3 mm (from %4 CGs).</translation>
    </message>
    <message>
        <source>Gemessener Neutralpunkt %1 mm, mit 95 % Sicherheit hinter %2 mm; nach hinten lässt er sich nicht eingrenzen</source>
        <translation>Measured neutral point %1 mm, with 95 % confidence behind %2 mm; towards the rear it cannot be bounded</translation>
    </message>
    <message>
        <source>Gemessener Neutralpunkt %1 mm, mit 95 % Sicherheit vor %2 mm; nach vorn lässt er sich nicht eingrenzen</source>
        <translation>Measured neutral point %1 mm, with 95 % confidence ahead of %2 mm; towards the front it cannot be bounded</translation>
    </message>
    <message>
        <source>Gemessener Neutralpunkt %1 mm, doch die Steigungen streuen so stark, dass er sich mit 95 % Sicherheit nicht eingrenzen lässt</source>
        <translation>Measured neutral point %1 mm, but the slopes scatter so much that it cannot be bounded with 95 % confidence</translation>
    </message>
    <message>
        <source>Bild der Flugerprobung</source>
        <translation>Plot of the flight test</translation>
    </message>
    <message>
        <source>Trimmung [%1]</source>
        <translation>Trim [%1]</translation>
    </message>
    <message>
        <source>Schwerpunkt [mm]</source>
        <translation>CG [mm]</translation>
    </message>
    <message>
        <source>Steigung [%1/CA]</source>
        <translation>Slope [%1/CL]</translation>
    </message>
    <message>
        <source>Links die Trimmung über dem Auftriebsbeiwert, %1 Flug.</source>
        <translation>Left: the trim over the lift coefficient, %1 flight.</translation>
    </message>
    <message>
        <source>Links die Trimmung über dem Auftriebsbeiwert, %1 Flüge.</source>
        <translation>Left: the trim over the lift coefficient, %1 flights.</translation>
    </message>
    <message>
        <source>%1 mm: %2 %3 je Einheit CA</source>
        <translation>%1 mm: %2 %3 per unit of CL</translation>
    </message>
    <message>
        <source>Rechts die Steigungen über dem Schwerpunkt: keine.</source>
        <translation>Right: the slopes over the CG: none.</translation>
    </message>
    <message>
        <source>Rechts die Steigungen über dem Schwerpunkt (%1).</source>
        <translation>Right: the slopes over the CG (%1).</translation>
    </message>
    <message>
        <source>Die Gerade kreuzt die Null bei %1 mm, 95 % zwischen %2 und %3 mm.</source>
        <translation>The line crosses zero at %1 mm, 95 % between %2 and %3 mm.</translation>
    </message>
    <message>
        <source>Die Gerade kreuzt die Null bei %1 mm.</source>
        <translation>The line crosses zero at %1 mm.</translation>
    </message>
    <message>
        <source>Kein gemessener Neutralpunkt.</source>
        <translation>No measured neutral point.</translation>
    </message>
    <message>
        <source>Berechnete Neutralpunkte von %1 mm (%2) bis %3 mm (%4).</source>
        <translation>Calculated neutral points from %1 mm (%2) to %3 mm (%4).</translation>
    </message>
    <message>
        <source>Masse</source>
        <translation>Mass</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Trimmung</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>Grad</source>
        <translation>degrees</translation>
    </message>
    <message>
        <source>mm an der Endleiste</source>
        <translation>mm at the trailing edge</translation>
    </message>
    <message>
        <source>Servo-%</source>
        <translation>servo %</translation>
    </message>
    <message>
        <source>Zeile %1 %2</source>
        <translation>Row %1 %2</translation>
    </message>
    <message>
        <source>Flüge</source>
        <translation>Flights</translation>
    </message>
    <message>
        <source>Je Zeile ein getrimmter Flug, gleichmäßig im Gleit- oder Horizontalflug: Schwerpunkt in mm hinter der Vorderkante der Flügelwurzel, Flugmasse, Fluggeschwindigkeit und der Höhenruderausschlag, der das Modell dabei trimmt (in allen Zeilen in derselben Richtung gezählt). Je Schwerpunkt mindestens zwei Flüge bei verschiedenen Geschwindigkeiten, bei mindestens zwei, besser drei Schwerpunkten.</source>
        <translation>One trimmed flight per row, steady in a glide or in level flight: CG in mm behind the leading edge of the wing root, flying mass, airspeed and the elevator deflection that trims the model there (counted in the same direction in all rows). At least two flights at different speeds per CG, at two, better three CGs at least.</translation>
    </message>
    <message>
        <source>Trimmung in</source>
        <translation>Trim in</translation>
    </message>
    <message>
        <source>Lufttemperatur</source>
        <translation>Air temperature</translation>
    </message>
    <message>
        <source>Platzhöhe</source>
        <translation>Field elevation</translation>
    </message>
    <message>
        <source>Zeile hinzufügen</source>
        <translation>Add row</translation>
    </message>
    <message>
        <source>Eine neue Zeile; Schwerpunkt und Masse sind die ausgewogenen aus „Schwerpunkt auswiegen“, wenn es sie gibt.</source>
        <translation>A new row; CG and mass are the weighed ones from “Weigh the CG”, if there are any.</translation>
    </message>
    <message>
        <source>Zeile entfernen</source>
        <translation>Remove row</translation>
    </message>
    <message>
        <source>Entfernt die Zeile, in der zuletzt geschrieben wurde, sonst die letzte.</source>
        <translation>Removes the row last typed in, otherwise the last row.</translation>
    </message>
    <message>
        <source>Hinweise zu den Flügen</source>
        <translation>Notes on the flights</translation>
    </message>
    <message>
        <source>Luftdichte</source>
        <translation>Air density</translation>
    </message>
    <message>
        <source>Gemessener Neutralpunkt</source>
        <translation>Measured neutral point</translation>
    </message>
    <message>
        <source>95-%-Bereich</source>
        <translation>95 % range</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Evaluation</translation>
    </message>
    <message>
        <source>Berechnete Neutralpunkte</source>
        <translation>Calculated neutral points</translation>
    </message>
    <message>
        <source>%1 Die Zeile zählt nicht.</source>
        <translation>%1 The row does not count.</translation>
    </message>
    <message>
        <source>Bitte die Lufttemperatur eintragen.</source>
        <translation>Please enter the air temperature.</translation>
    </message>
    <message>
        <source>Bitte die Platzhöhe eintragen.</source>
        <translation>Please enter the field elevation.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>none</translation>
    </message>
    <message>
        <source>%1 bis %2 mm</source>
        <translation>%1 to %2 mm</translation>
    </message>
    <message>
        <source>hinter %1 mm, nach hinten offen</source>
        <translation>behind %1 mm, open towards the rear</translation>
    </message>
    <message>
        <source>vor %1 mm, nach vorn offen</source>
        <translation>ahead of %1 mm, open towards the front</translation>
    </message>
    <message>
        <source>keiner (zwei Schwerpunkte)</source>
        <translation>none (two CGs)</translation>
    </message>
    <message>
        <source>offen</source>
        <translation>open</translation>
    </message>
    <message>
        <source>Tarolin braucht eine grafische Oberfläche, findet aber keine%1.
Bitte in einer Desktop-Sitzung starten, oder mit -platform offscreen ohne Anzeige.
</source>
        <translation>Tarolin needs a graphical interface but finds none%1.
Please start it in a desktop session, or with -platform offscreen without a display.
</translation>
    </message>
    <message>
        <source>: Die Anzeige ist nicht erreichbar</source>
        <translation>: the display cannot be reached</translation>
    </message>
    <message>
        <source>: Weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt</source>
        <translation>: neither DISPLAY nor WAYLAND_DISPLAY is set</translation>
    </message>
    <message>
        <source>Grundriss</source>
        <translation>Planform</translation>
    </message>
    <message>
        <source>Bild speichern …</source>
        <translation>Save image …</translation>
    </message>
    <message>
        <source>Auslegung: %1</source>
        <translation>Design: %1</translation>
    </message>
    <message>
        <source>Schwerpunkt gewogen: %1</source>
        <translation>CG weighed: %1</translation>
    </message>
    <message>
        <source>Ballast %1 g bei %2</source>
        <translation>Ballast %1 g at %2</translation>
    </message>
    <message>
        <source>WG %1</source>
        <translation>VL %1</translation>
    </message>
    <message>
        <source>WG</source>
        <translation>VL</translation>
    </message>
    <message>
        <source>%1; gewogen %2</source>
        <translation>%1; weighed %2</translation>
    </message>
    <message>
        <source>Neutralpunktband.</source>
        <translation>Neutral-point band.</translation>
    </message>
    <message>
        <source>Empfohlener Schwerpunkt %1 bis %2.</source>
        <translation>Recommended CG %1 to %2.</translation>
    </message>
    <message>
        <source>Gewogener Schwerpunkt %1.</source>
        <translation>Weighed CG %1.</translation>
    </message>
    <message>
        <source>SVG-Grafiken kann diese Ausgabe von Tarolin nicht schreiben: %1</source>
        <translation>This build of Tarolin cannot write SVG graphics: %1</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht geschrieben werden: %1</source>
        <translation>The image could not be written: %1</translation>
    </message>
    <message>
        <source>PNG-Bild(*.png)|*.png|SVG-Grafik(*.svg)|*.svg</source>
        <translation>PNG image(*.png)|*.png|SVG graphic(*.svg)|*.svg</translation>
    </message>
    <message>
        <source>PNG-Bild(*.png)|*.png</source>
        <translation>PNG image(*.png)|*.png</translation>
    </message>
    <message>
        <source>Ente ab %1</source>
        <translation>Canard from %1</translation>
    </message>
    <message>
        <source>Ente in Draufsicht, Flugrichtung nach oben. Lagen in mm hinter der Vorderkante der Flügelwurzel.</source>
        <translation>Canard in top view, flight direction up. Positions in mm behind the wing root&apos;s leading edge.</translation>
    </message>
    <message>
        <source>Neutralpunkt des Wirbelgitters</source>
        <translation>neutral point of the lattice</translation>
    </message>
    <message>
        <source>Neutralpunkt des Wirbelgitters mit %1</source>
        <translation>neutral point of the lattice with %1</translation>
    </message>
    <message>
        <source>Neutralpunkt des Flügels</source>
        <translation>Neutral point of the wing</translation>
    </message>
    <message>
        <source>Neutralpunkt nach %1</source>
        <translation>neutral point by %1</translation>
    </message>
    <message>
        <source>Draufsicht, Flugrichtung nach oben. Lagen in mm hinter der Vorderkante der Flügelwurzel.</source>
        <translation>Top view, flight direction up. Positions in mm behind the wing root&apos;s leading edge.</translation>
    </message>
    <message>
        <source>Nurflügel in Draufsicht, Flugrichtung nach oben. Lagen in mm hinter der Vorderkante der Flügelwurzel.</source>
        <translation>Flying wing in top view, flight direction up. Positions in mm behind the wing root&apos;s leading edge.</translation>
    </message>
    <message>
        <source>Schwerpunktbereich (Band): %1 bis %2 % der mittleren Flügeltiefe vor dem %3.</source>
        <translation>CG range (band): %1 to %2 % of the MAC ahead of the %3.</translation>
    </message>
    <message>
        <source>NP nach Schenk: %1</source>
        <translation>NP by Schenk: %1</translation>
    </message>
    <message>
        <source>NP nach Altenkirch: %1</source>
        <translation>NP by Altenkirch: %1</translation>
    </message>
    <message>
        <source>NP nach Russow: %1</source>
        <translation>NP by Russow: %1</translation>
    </message>
    <message>
        <source>NP Flügel: %1</source>
        <translation>NP wing: %1</translation>
    </message>
    <message>
        <source>Neutralpunkt: %1</source>
        <translation>Neutral point: %1</translation>
    </message>
    <message>
        <source>Schwerpunkt %1 %: %2</source>
        <translation>CG %1 %: %2</translation>
    </message>
    <message>
        <source>Mittl. Tiefe Flügel: %1</source>
        <translation>MAC wing: %1</translation>
    </message>
    <message>
        <source>HLW ab %1</source>
        <translation>Stab from %1</translation>
    </message>
    <message>
        <source>Mittl. Tiefe HLW: %1</source>
        <translation>MAC stab: %1</translation>
    </message>
    <message>
        <source>NP HLW: %1</source>
        <translation>NP stab: %1</translation>
    </message>
    <message>
        <source>Problem: %1</source>
        <translation>Problem: %1</translation>
    </message>
    <message>
        <source>Profil %1</source>
        <translation>Airfoil %1</translation>
    </message>
    <message>
        <source>Die Datei ließ sich nicht als Profil zeichnen.</source>
        <translation>The file could not be drawn as an airfoil.</translation>
    </message>
    <message>
        <source>nicht berechnet</source>
        <translation>not computed</translation>
    </message>
    <message>
        <source>Momentenbeiwert (cm0) = %1</source>
        <translation>Moment coefficient (cm0) = %1</translation>
    </message>
    <message>
        <source>Nullauftriebswinkel (a0) = %1</source>
        <translation>Zero-lift angle (a0) = %1</translation>
    </message>
    <message>
        <source>Kontur</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>Wölbungslinie an den Stützstellen</source>
        <translation>Camber line at the stations</translation>
    </message>
    <message>
        <source>Nasenpunkt (Punkt %1)</source>
        <translation>Nose point (point %1)</translation>
    </message>
    <message>
        <source>kein Nasenpunkt</source>
        <translation>no nose point</translation>
    </message>
    <message>
        <source>Wirbelgitter: %1</source>
        <translation>Lattice: %1</translation>
    </message>
    <message>
        <source>Neutralpunkte in mm hinter der Vorderkante der Flügelwurzel:</source>
        <translation>Neutral points in mm behind the wing root&apos;s leading edge:</translation>
    </message>
    <message>
        <source>Bauart</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Ente, das Leitwerk vor dem Flügel (ab %1 mm)</source>
        <translation>Canard, the tail ahead of the wing (from %1 mm)</translation>
    </message>
    <message>
        <source>keine Werte.</source>
        <translation>no figures.</translation>
    </message>
    <message>
        <source>%1 mm (bei %2 % der mittleren Flügeltiefe)</source>
        <translation>%1 mm (at %2 % of the MAC)</translation>
    </message>
    <message>
        <source>%1 mm (Leitwerkslast × η, aus den Flächenlasten des Gitters)</source>
        <translation>%1 mm (tail load × η, from the lattice&apos;s surface loads)</translation>
    </message>
    <message>
        <source>Neutralpunktband</source>
        <translation>Neutral-point band</translation>
    </message>
    <message>
        <source>Empfohlener Schwerpunkt</source>
        <translation>Recommended CG</translation>
    </message>
    <message>
        <source>%1 bis %2 mm (%3 bis %4 % vor dem %5)</source>
        <translation>%1 to %2 mm (%3 to %4 % ahead of the %5)</translation>
    </message>
    <message>
        <source>Nicht im Band</source>
        <translation>Not in the band</translation>
    </message>
    <message>
        <source>Schenk, Altenkirch, Russow (ohne V-Winkel, V-Form)</source>
        <translation>Schenk, Altenkirch, Russow (without V angle, dihedral)</translation>
    </message>
    <message>
        <source>Achtung</source>
        <translation>Caution</translation>
    </message>
    <message>
        <source>Auftriebsanstieg des Modells</source>
        <translation>Lift slope of the model</translation>
    </message>
    <message>
        <source>%1 je rad (%2 je Grad)</source>
        <translation>%1 per rad (%2 per degree)</translation>
    </message>
    <message>
        <source>Aufwindgradient am Flügel</source>
        <translation>Upwash gradient at the wing</translation>
    </message>
    <message>
        <source>Abwindgradient am Leitwerk</source>
        <translation>Downwash gradient at the tail</translation>
    </message>
    <message>
        <source>Auftriebsanstieg des V-Leitwerks</source>
        <translation>Lift slope of the V-tail</translation>
    </message>
    <message>
        <source>%1 je rad (auf seine Fläche)</source>
        <translation>%1 per rad (on its own area)</translation>
    </message>
    <message>
        <source>Leitwerksfläche projiziert (× cos²)</source>
        <translation>Tail area projected (× cos²)</translation>
    </message>
    <message>
        <source>%1 eben statt %2 als V-Leitwerk (%3°)</source>
        <translation>%1 flat instead of %2 as V-tail (%3°)</translation>
    </message>
    <message>
        <source>Schwerpunkt nach dem Wirbelgitter (Umriss)</source>
        <translation>CG by the lattice (outline)</translation>
    </message>
    <message>
        <source>%1 bis %2 mm (%3 bis %4 % vor seinem NP)</source>
        <translation>%1 to %2 mm (%3 to %4 % ahead of its NP)</translation>
    </message>
    <message>
        <source>Gitter</source>
        <translation>Lattices</translation>
    </message>
    <message>
        <source>Meldung des Wirbelgitters</source>
        <translation>Message of the lattice</translation>
    </message>
    <message>
        <source>bis 1</source>
        <translation>to 1</translation>
    </message>
    <message>
        <source>Noch keine Rechnung: Die Werte des Wirbelgitters erscheinen nach „Rechnen“.</source>
        <translation>No calculation yet: the lattice&apos;s figures appear after “Calculate”.</translation>
    </message>
    <message>
        <source>Leitwerkshöhe über der Flügelebene</source>
        <translation>Tail height above the wing plane</translation>
    </message>
    <message>
        <source>V-Winkel des Leitwerks</source>
        <translation>V angle of the tail</translation>
    </message>
    <message>
        <source>V-Form Trapez %1</source>
        <translation>Dihedral trapezoid %1</translation>
    </message>
    <message>
        <source>Wirkungsgrad des Leitwerks η ab</source>
        <translation>Tail efficiency η from</translation>
    </message>
    <message>
        <source>Grenzen: Das Wirbelgitter rechnet ohne Reibung und ohne Rumpf, mit ebenen Trapezen ohne Wölbung; es ergänzt die drei Näherungen, ersetzt aber keinen Flugversuch.</source>
        <translation>Limits: the lattice computes without friction and without fuselage, with flat trapezoids without camber; it adds to the three approximations but replaces no test flight.</translation>
    </message>
    <message>
        <source>Grenzen: Das Wirbelgitter rechnet ohne Reibung, mit ebenen Trapezen ohne Wölbung; es ergänzt die Näherung für den Flügel, ersetzt aber keinen Flugversuch.</source>
        <translation>Limits: the lattice computes without friction, with flat trapezoids without camber; it adds to the wing&apos;s approximation but replaces no test flight.</translation>
    </message>
    <message>
        <source>Grenzen: Das Wirbelgitter rechnet ohne Reibung und ohne Rumpf, mit ebenen Trapezen ohne Wölbung; für die Ente ist es die einzige Rechnung hier und ersetzt keinen Flugversuch.</source>
        <translation>Limits: the lattice computes without friction and without fuselage, with flat trapezoids without camber; for the canard it is the only calculation here and replaces no test flight.</translation>
    </message>
    <message>
        <source>Eingaben geändert: Die letzte Rechnung brachte einen Fehler. Gezeigt ist die letzte gelungene Rechnung.</source>
        <translation>Inputs changed: the latest calculation failed. Shown is the last successful calculation.</translation>
    </message>
    <message>
        <source>Kein Schwerpunktbereich: für die Ente kennt nur das Wirbelgitter den Neutralpunkt.</source>
        <translation>No CG range: for the canard only the lattice knows the neutral point.</translation>
    </message>
    <message>
        <source>Noch keine Rechnung: Der Grundriss erscheint nach „Rechnen“.</source>
        <translation>No calculation yet: the planform appears after “Calculate”.</translation>
    </message>
    <message>
        <source>Noch kein Profil: Die Kontur erscheint nach „Profildatei“.</source>
        <translation>No airfoil yet: the contour appears after “Airfoil file”.</translation>
    </message>
    <message>
        <source>Das Wirbelgitter ist für diesen Grundriss nicht lösbar (entartete Geometrie).</source>
        <translation>The lattice cannot be solved for this planform (degenerate geometry).</translation>
    </message>
    <message>
        <source>%1 × %2 und %3 × %4</source>
        <translation>%1 × %2 and %3 × %4</translation>
    </message>
    <message>
        <source>%1 × %2, %3 × %4 und %5 × %6</source>
        <translation>%1 × %2, %3 × %4 and %5 × %6</translation>
    </message>
    <message>
        <source>Flügel %1</source>
        <translation>wing %1</translation>
    </message>
    <message>
        <source>Flügel %1, Leitwerk %2</source>
        <translation>wing %1, tail %2</translation>
    </message>
    <message>
        <source>Gitter je Hälfte (Streifen × Felder in der Tiefe): %1; %2</source>
        <translation>Lattices per half (strips × panels along the chord): %1; %2</translation>
    </message>
    <message>
        <source>ein Gitter, nicht hochgerechnet.</source>
        <translation>one lattice, not extrapolated.</translation>
    </message>
    <message>
        <source>die Gitter stimmen überein, nicht hochgerechnet.</source>
        <translation>the lattices agree, not extrapolated.</translation>
    </message>
    <message>
        <source>Ergebnis auf das unendlich feine Gitter hochgerechnet (gemessene Ordnung %1).</source>
        <translation>result extrapolated to the infinitely fine lattice (measured order %1).</translation>
    </message>
    <message>
        <source>die Folge der Neutralpunkte ist nicht gleichmäßig, daher aus den beiden feineren Gittern hochgerechnet (Ordnung %1 nach der Pfeilung an der Wurzel).</source>
        <translation>the neutral points do not converge evenly, hence extrapolated from the two finer lattices (order %1 from the sweep at the root).</translation>
    </message>
    <message>
        <source>die Neutralpunkte der drei gröberen Gitter folgten nicht gleichmäßig aufeinander, daher diese feineren; %1</source>
        <translation>the neutral points of the three coarser lattices did not converge evenly, hence these finer ones; %1</translation>
    </message>
    <message>
        <source>Die Teilung des Wirbelgitters ist ungültig.</source>
        <translation>The lattice&apos;s division is invalid.</translation>
    </message>
    <message>
        <source>%1: Es fehlen Stationen (mindestens Wurzel und Endrippe).</source>
        <translation>%1: stations are missing (at least root and tip rib).</translation>
    </message>
    <message>
        <source>%1: Zu viele Stationen (höchstens %2).</source>
        <translation>%1: too many stations (at most %2).</translation>
    </message>
    <message>
        <source>%1: Ein Eingabewert ist zu groß oder keine Zahl.</source>
        <translation>%1: an input value is too large or not a number.</translation>
    </message>
    <message>
        <source>%1: Die Wurzel muss bei Spannweite 0 liegen.</source>
        <translation>%1: the root must lie at span 0.</translation>
    </message>
    <message>
        <source>%1: Eine Profiltiefe ist negativ.</source>
        <translation>%1: a chord is negative.</translation>
    </message>
    <message>
        <source>%1: Ein Trapez hat keine Breite (die Spannweite muss von Station zu Station zunehmen).</source>
        <translation>%1: a trapezoid has no width (the span must grow from station to station).</translation>
    </message>
    <message>
        <source>%1: Ein Trapez hat keine Fläche (Profiltiefe null).</source>
        <translation>%1: a trapezoid has no area (chord zero).</translation>
    </message>
    <message>
        <source>Es sind mehr V-Formen angegeben, als der Flügel Trapeze hat.</source>
        <translation>More dihedral angles are given than the wing has trapezoids.</translation>
    </message>
    <message>
        <source>Der Abstand ist zu groß oder keine Zahl.</source>
        <translation>The distance is too large or not a number.</translation>
    </message>
    <message>
        <source>Das Höhenleitwerk überdeckt im Grundriss den Flügel. Für das Wirbelgitter muss es dann über oder unter der Flügelebene liegen: bitte eine Leitwerkshöhe angeben.</source>
        <translation>The stabilizer overlaps the wing in the planform. For the lattice it must then lie above or below the wing plane: please enter a tail height.</translation>
    </message>
    <message>
        <source>%1 (vorn)</source>
        <translation>%1 (front)</translation>
    </message>
    <message>
        <source>%1 (hinten)</source>
        <translation>%1 (rear)</translation>
    </message>
    <message>
        <source>%1 (nicht im Band)</source>
        <translation>%1 (not in the band)</translation>
    </message>
    <message>
        <source>Neutralpunkte und Schwerpunktbereich</source>
        <translation>Neutral points and CG range</translation>
    </message>
    <message>
        <source>Schwerpunkt %1 %</source>
        <translation>CG %1 %</translation>
    </message>
    <message>
        <source>Lagen hinter der Vorderkante der Flügelwurzel. Schwerpunktbereich: %1 bis %2 % der mittleren Flügeltiefe (%3 mm) vor dem Neutralpunkt.</source>
        <translation>Positions behind the wing root&apos;s leading edge. CG range: %1 to %2 % of the MAC (%3 mm) ahead of the neutral point.</translation>
    </message>
    <message>
        <source>Empfohlener Schwerpunkt %1 bis %2 (%3 bis %4 % vor dem %5).</source>
        <translation>Recommended CG %1 to %2 (%3 to %4 % ahead of the %5).</translation>
    </message>
    <message>
        <source>Empfohlen: %1</source>
        <translation>Recommended: %1</translation>
    </message>
    <message>
        <source>Auftriebsanstieg (Wirbelgitter)</source>
        <translation>Lift slope (lattice)</translation>
    </message>
    <message>
        <source>NP (Wirbelgitter) bei</source>
        <translation>NP (lattice) at</translation>
    </message>
    <message>
        <source>%1 % der mittleren Flügeltiefe</source>
        <translation>%1 % of the MAC</translation>
    </message>
    <message>
        <source>Auswiegen</source>
        <translation>Weighing</translation>
    </message>
    <message>
        <source>keiner nötig, der Schwerpunkt liegt am Ziel %1</source>
        <translation>none needed, the CG lies at the target %1</translation>
    </message>
    <message>
        <source>%1 g bei %2</source>
        <translation>%1 g at %2</translation>
    </message>
    <message>
        <source>Nurflügel: Schränkung und Trimmung</source>
        <translation>Flying wing: washout and trim</translation>
    </message>
    <message>
        <source>Profil innen</source>
        <translation>Root airfoil</translation>
    </message>
    <message>
        <source>Profil außen</source>
        <translation>Tip airfoil</translation>
    </message>
    <message>
        <source>kein Wert</source>
        <translation>no value</translation>
    </message>
    <message>
        <source>%1° (%2)</source>
        <translation>%1° (%2)</translation>
    </message>
    <message>
        <source>Anstellwinkel Wurzel</source>
        <translation>Root angle of attack</translation>
    </message>
    <message>
        <source>Maßstab 1:%1</source>
        <translation>Scale 1:%1</translation>
    </message>
    <message>
        <source>Modell ohne Namen</source>
        <translation>Model without a name</translation>
    </message>
    <message>
        <source>Datenblatt: Lagen in mm hinter der Vorderkante der Flügelwurzel, Flugrichtung nach oben</source>
        <translation>Data sheet: positions in mm behind the wing root&apos;s leading edge, flight direction up</translation>
    </message>
    <message>
        <source>der Flügel hat mehrere Trapeze: gerechnet für das gerade Ersatztrapez aus Wurzel- und Endrippe</source>
        <translation>the wing has several trapezoids: computed for the straight equivalent trapezoid of root and tip rib</translation>
    </message>
    <message>
        <source>Noch keine Rechnung: Datenblatt und Schwerpunktschablone entstehen aus der letzten Rechnung. Bitte zuerst „Rechnen“.</source>
        <translation>No calculation yet: the data sheet and the CG template are made from the last calculation. Please “Calculate” first.</translation>
    </message>
    <message>
        <source>Vorderkante (Nase) 0 mm</source>
        <translation>Leading edge (nose) 0 mm</translation>
    </message>
    <message>
        <source>NP nach Rußow %1</source>
        <translation>NP by Russow %1</translation>
    </message>
    <message>
        <source>NP des Flügels %1</source>
        <translation>NP of the wing %1</translation>
    </message>
    <message>
        <source>NP Wirbelgitter %1</source>
        <translation>NP lattice %1</translation>
    </message>
    <message>
        <source>Hinterkante %1</source>
        <translation>Trailing edge %1</translation>
    </message>
    <message>
        <source>Die Seite ist zu schmal für die Schwerpunktschablone.</source>
        <translation>The page is too narrow for the CG template.</translation>
    </message>
    <message>
        <source>Die Schwerpunktschablone reicht von %1 bis %2 und bräuchte %3 Seiten; gedruckt werden höchstens %4.</source>
        <translation>The CG template reaches from %1 to %2 and would need %3 pages; at most %4 are printed.</translation>
    </message>
    <message>
        <source>Die Wurzelrippe hat keine Tiefe: keine Schwerpunktschablone.</source>
        <translation>The root rib has no chord: no CG template.</translation>
    </message>
    <message>
        <source>ohne Profilkontur: die Sehne allein</source>
        <translation>without airfoil contour: the chord alone</translation>
    </message>
    <message>
        <source>NP nach Rußow</source>
        <translation>NP by Russow</translation>
    </message>
    <message>
        <source>Schwerpunktbereich %1 bis %2 (%3 bis %4 % der mittleren Flügeltiefe vor dem %5)</source>
        <translation>CG range %1 to %2 (%3 to %4 % of the MAC ahead of the %5)</translation>
    </message>
    <message>
        <source>Kein Schwerpunktbereich: %1</source>
        <translation>No CG range: %1</translation>
    </message>
    <message>
        <source>Schwerpunktschablone %1</source>
        <translation>CG template %1</translation>
    </message>
    <message>
        <source>(Modell ohne Namen)</source>
        <translation>(model without a name)</translation>
    </message>
    <message>
        <source>Wurzelrippe 1:1, Profiltiefe %1, %2</source>
        <translation>Root rib 1:1, chord %1, %2</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Aus der letzten gelungenen Rechnung; die letzte Rechnung brachte einen Fehler.</source>
        <translation>From the last successful calculation; the latest calculation failed.</translation>
    </message>
    <message>
        <source>Lagen in mm hinter der Vorderkante. Vor dem Ausschneiden den Maßstab prüfen.</source>
        <translation>Positions in mm behind the leading edge. Check the scale before cutting out.</translation>
    </message>
    <message>
        <source>Seite %1 hier anlegen</source>
        <translation>Place page %1 here</translation>
    </message>
    <message>
        <source>hier abschneiden, an Seite %1 anlegen</source>
        <translation>cut here, place against page %1</translation>
    </message>
    <message>
        <source>100 mm: nachmessen, ob der Drucker 1:1 druckt</source>
        <translation>100 mm: measure whether the printer prints 1:1</translation>
    </message>
</context>
</TS>
