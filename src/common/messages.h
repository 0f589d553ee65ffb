/*
 * Holds every text the program shows as constexpr string views in namespace msg, grouped by the
 * window, dialog or batch command that uses them, and declares the two helpers that work on them.
 * In texts with %1, %2 and so on, fillIn replaces each placeholder by the argument of that number,
 * so a text may use the numbers in any order. The numbered messages appear here only as int
 * constants, and messageText turns such a number into its text from the table in messages.cpp.
 * Many other texts are prefixes that the caller completes with a file, field or value.
 */
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace velmo {

// Every text the system shows lives here. Messages that carry a number in the message table
// (64928 to 65007) are looked up by number; the literal texts have names. All texts are UTF-8.
namespace msg {

// --- Start-up and tables --------------------------------------------------------------------
inline constexpr std::string_view kApplicationTitle = "VELMOClc";
inline constexpr std::string_view kSystemName = "Dozovavirazadir";
// The version also appears inside kSplashLabel as a literal, so a new version needs both changed.
inline constexpr std::string_view kVersion = "V1.2";
// kNoTitle, kNoStationName, kNoName and kNoSite are the texts for a missing title, station name,
// name and site; the angle brackets are part of the text.
inline constexpr std::string_view kNoTitle = "<keine Bezeichnung>";
inline constexpr std::string_view kNoStationName = "<kein Stationsname>";
inline constexpr std::string_view kNoName = "<kein Name>";
inline constexpr std::string_view kNoSite = "<kein Standort>";

// --- Main window ----------------------------------------------------------------------------
inline constexpr std::string_view kSplashLabel = "VELMOClc V1.2";
// Captions of the two tabs: the raw measurements and the computed averages.
inline constexpr std::string_view kTabRaw = "Rohdaten";
inline constexpr std::string_view kTabAverages = "Mittelwerte";
// Hints of the raw grid and the averages grid.
inline constexpr std::string_view kHintRawGrid = "Tabwelle der Meßwerte";
inline constexpr std::string_view kHintAveragesGrid = "Tabelle der berechneten Mittelwerte";

// In menu texts the character after "&" is the item's keyboard mnemonic and does not show as "&".
inline constexpr std::string_view kMenuFile = "&Datei";
inline constexpr std::string_view kMenuFileQuit = "&Beenden";
inline constexpr std::string_view kMenuEdit = "&Bearbeiten";
inline constexpr std::string_view kMenuEditUndo = "&Rückgängig";
// "<Befehl>" is literal text, not a fillIn placeholder.
inline constexpr std::string_view kMenuEditRepeat = "&Wiederholen <Befehl>";
inline constexpr std::string_view kMenuEditCut = "A&usschneiden";
inline constexpr std::string_view kMenuEditCopy = "&Kopieren";
inline constexpr std::string_view kMenuEditPaste = "&Einfügen";
inline constexpr std::string_view kMenuEditPasteSpecial = "&Inhalte einfügen...";
inline constexpr std::string_view kMenuEditFind = "&Suchen...";
inline constexpr std::string_view kMenuEditReplace = "Erse&tzen...";
inline constexpr std::string_view kMenuEditGoTo = "&Gehe zu...";
inline constexpr std::string_view kMenuActions = "&Aktionen";
// Items of the actions menu, in the order the constants are given.
inline constexpr std::string_view kMenuCreateAverages = "Mittelwerttabelle &neu";
inline constexpr std::string_view kMenuQualityControl = "&Variabilitäts und Plausibilitätstest";
inline constexpr std::string_view kMenuDerived = "&Zusatzwerte berechnen...";
inline constexpr std::string_view kMenuAverage = "Mi&ttelwerte berechnen...";
inline constexpr std::string_view kMenuRawEditing = "&Rohdaten bearbeiten";
inline constexpr std::string_view kMenuAveragesEditing = "&Mittelwerte bearbeiten";
inline constexpr std::string_view kMenuEditData = "Daten &Editieren";
inline constexpr std::string_view kMenuChangeList = "&Liste der gänderten Werte anzeigen";
inline constexpr std::string_view kMenuRecalculate = "&Daten neu berechnen";
// The same text as kMenuRecalculate with a different mnemonic letter, for the popup menu.
inline constexpr std::string_view kPopupRecalculate = "Daten &neu berechnen";
inline constexpr std::string_view kMenuExport = "E&xport";
inline constexpr std::string_view kMenuExportRaw = "&Rohdatentabelle...";
inline constexpr std::string_view kMenuExportAverages = "&Mittelwerttabelle...";
inline constexpr std::string_view kMenuHelp = "&Hilfe";
inline constexpr std::string_view kMenuHelpInfo = "&Info...";

// Hints of the toolbar commands and of the four record navigation buttons.
inline constexpr std::string_view kHintQualityControl = "Variabilitäts und Plausibilitätstest.";
inline constexpr std::string_view kHintAverage = "Berechnungen durchführen";
inline constexpr std::string_view kHintDerived = "Zusatzwerte berechnen";
inline constexpr std::string_view kHintExport = "Tabellen exportieren";
inline constexpr std::string_view kHintSettings = "Einstellungen";
inline constexpr std::string_view kHintQuit = "Programm-Modul beenden";
inline constexpr std::string_view kHintFirst = "Erster Datensatz";
inline constexpr std::string_view kHintPrior = "Vorheriger Datensatz";
inline constexpr std::string_view kHintNext = "Nächster Datensatz";
inline constexpr std::string_view kHintLast = "Letzter Datensatz";

// kRawChangesPendingTab and kRawChangesPendingClose differ only in the action named, switching
// tables or closing the program. Their line breaks are "\r".
inline constexpr std::string_view kRawChangesPendingTab =
    "Sie haben die Rohaten geändert.\rFühren Sie eine Neuberechnung der Mittelwerte durch, "
    "bevor Sie\rdie Tabellen wechseln oder machen Sie die Änderungen rückgängig!";
inline constexpr std::string_view kRawChangesPendingClose =
    "Sie haben die Rohaten geändert.\rFühren Sie eine Neuberechnung der Mittelwerte durch, "
    "bevor Sie\rdas Programm beenden oder machen Sie die Änderungen rückgängig!";
// The raw table's path goes between kRawTableMissingStart and kRawTableMissingEnd. The end text
// begins with a blank, so the path needs none.
inline constexpr std::string_view kRawTableMissingStart =
    "Die Datei für die Rohdatentabelle ist nicht im angegebenen Pfad";
inline constexpr std::string_view kRawTableMissingEnd =
    " vorhanden!\nBitte überprüfen Sie die Pfadangaben in der Sessions.ini!\nVELMOClc wird "
    "jetzt beendet.";
// Ends with "\n", so the reason appended to it starts on its own line.
inline constexpr std::string_view kAveragesCannotCreate =
    "Die Mittelwerttabelle fehlt und kann nicht angelegt werden:\n";
// Starts with "\n" so that it can follow another text on a new line; the program name is written
// in it literally.
inline constexpr std::string_view kProgramEnds = "\nVELMOClc wird jetzt beendet.";
// Joins the parts of a window caption.
inline constexpr std::string_view kCaptionSeparator = " - ";
inline constexpr std::string_view kNotAvailableYet =
    "Diese Funktion steht in dieser Version noch nicht zur Verfügung.";

// --- Averaging dialogs ----------------------------------------------------------------------
inline constexpr std::string_view kPeriodDialogCaption = "Berechnung ausführen";
// The line break is "\r\n"; the leading blanks are part of the text.
inline constexpr std::string_view kPeriodDialogText =
    "     Geben Sie den Zeitraum an,\r\nfür den die Auswertung erfolgen soll:";
inline constexpr std::string_view kPeriodFrom = "von:";
inline constexpr std::string_view kPeriodTo = "bis:";
// Buttons of the period dialog; the letter after "&" is the mnemonic.
inline constexpr std::string_view kPeriodCalculate = "&Berechnung";
inline constexpr std::string_view kCancel = "&Abbrechen";
inline constexpr std::string_view kAveragingCaption = "Berechnung läuft...";

// --- Averaging run ----------------------------------------------------------------------------
// Placeholders %1, %2, ... are filled in by fillIn().
inline constexpr std::string_view kAveragingNoRecordInterval =
    "Das Messintervall des aktiven Messprogramms fehlt oder ist ungültig (%1 Minuten).\n"
    "Bitte tragen Sie in der Datei sessions.ini unter \"Mittelwertzeit\" die Länge eines "
    "Messintervalls in Minuten ein.\nEs wurden keine Mittelwerte berechnet.";
// %1 is the field, %2 the channel and %3 the table; kAveragingAveragesFieldMissing takes the same
// order.
inline constexpr std::string_view kAveragingRawFieldMissing =
    "Das Feld %1 des Kanals \"%2\" fehlt in der Rohdatentabelle %3.\n"
    "Es wurden keine Mittelwerte berechnet.";
// Names the command and the menu by their titles without "&". If kMenuCreateAverages or
// kMenuActions change, this text has to change with them.
inline constexpr std::string_view kAveragingAveragesFieldMissing =
    "Das Feld %1 des Kanals \"%2\" fehlt in der Mittelwerttabelle %3.\n"
    "Der Befehl \"Mittelwerttabelle neu\" im Menü \"Aktionen\" legt die Tabelle mit allen "
    "Kanälen neu an; die bereits berechneten Werte gehen dabei verloren.\n"
    "Es wurden keine Mittelwerte berechnet.";
// Usage line of the batch command average; D is a date.
inline constexpr std::string_view kAverageUsage = "average [--from D] [--to D]";
inline constexpr std::string_view kAverageDescription =
    "berechnet die Tagesmittelwerte aller Kanäle für den Zeitraum (Vorgabe: erstes bis letztes "
    "Datum der Rohdaten) in die Mittelwerttabelle; legt sie an, wenn sie fehlt";

// --- About box ------------------------------------------------------------------------------
inline constexpr std::string_view kAboutCaption = "Info";
// Text of the about box; its lines are broken with "\n".
inline constexpr std::string_view kAboutText =
    "Auswertung der Aufzeichnungen einer agrarmeteorologischen Wetterstation:\n"
    "Tagesmittelwerte, Sonnenzeiten, Sonnenscheindauer, Verdunstung,\n"
    "Plausibilitätsprüfung, Korrektur und Export.";
inline constexpr std::string_view kOk = "OK";

// --- Session file -------------------------------------------------------------------------
// Placeholders %1, %2, ... are filled in by fillIn().
inline constexpr std::string_view kIniBadName =
    "Der Name \"%1\" kann in einer INI-Datei nicht als Abschnitt oder Schlüssel stehen.";
// %1 is the key and %2 the section.
inline constexpr std::string_view kIniLineBreakInValue =
    "Der Wert von %1 im Abschnitt [%2] enthält einen Zeilenumbruch und kann nicht in eine "
    "INI-Datei geschrieben werden.";
// %1 is the file and %2 the reason.
inline constexpr std::string_view kIniCannotWrite =
    "Die Datei %1 kann nicht geschrieben werden: %2";
// %3 is the count found; the expected 10 is literal, so a change in the expected count needs the
// text changed too.
inline constexpr std::string_view kChannelLineTooShort =
    "Der Kanal %1 im Abschnitt [%2] hat %3 statt 10 Angaben: \"%4\"";
// %3 is the position of the item and stands before a "." to read as an ordinal, as in "3. Angabe".
// %1 comes later in the text, which fillIn allows.
inline constexpr std::string_view kChannelItemNotReal =
    "Die %3. Angabe des Kanals %1 im Abschnitt [%2] ist keine gültige Gleitkommazahl: "
    "\"%4\"";
inline constexpr std::string_view kChannelItemNotInteger =
    "Die %3. Angabe des Kanals %1 im Abschnitt [%2] ist keine gültige ganze Zahl: \"%4\"";
// The expected 12 is literal; %3 is the number of values found.
inline constexpr std::string_view kTableTooShort =
    "Die Tabelle %1 im Abschnitt [%2] hat %3 statt 12 Werte.";
inline constexpr std::string_view kTableValueNotReal =
    "Der %3. Wert der Tabelle %1 im Abschnitt [%2] ist keine gültige Gleitkommazahl: \"%4\"";

// --- Batch command info ---------------------------------------------------------------------
inline constexpr std::string_view kInfoSection = "Messprogramm";
// Labels of the info command's output, one per line shown.
inline constexpr std::string_view kInfoTitle = "Bezeichnung";
inline constexpr std::string_view kInfoStationNumber = "Stationsnummer";
inline constexpr std::string_view kInfoStationName = "Stationsname";
inline constexpr std::string_view kInfoRawTable = "Rohdatentabelle";
// Starts with two blanks, so the resolved file is indented under the raw table's line.
inline constexpr std::string_view kInfoResolvedPath = "  Datei";
inline constexpr std::string_view kInfoRecordInterval = "Messintervall";
// Unit written after the record interval.
inline constexpr std::string_view kInfoMinutes = "min";
inline constexpr std::string_view kInfoChannels = "Kanäle";
inline constexpr std::string_view kInfoRawRecords = "Rohdatensätze";
inline constexpr std::string_view kInfoFirstStamp = "Erster Zeitstempel";
inline constexpr std::string_view kInfoLastStamp = "Letzter Zeitstempel";
inline constexpr std::string_view kInfoAveragesTable = "Mittelwerttabelle";
inline constexpr std::string_view kInfoAveragesRecords = "Mittelwertsätze";
// Shown in place of a value that does not exist.
inline constexpr std::string_view kInfoNotAvailable = "nicht vorhanden";
inline constexpr std::string_view kInfoUsage = "info";
inline constexpr std::string_view kInfoDescription =
    "zeigt das aktive Messprogramm: Bezeichnung, Station, Rohdatentabelle, Messintervall, "
    "Kanäle mit Gültigkeitsbereich, Mittelwerttabelle und die Anzahl der Datensätze";

// --- Derived values ----------------------------------------------------------------------
// Numbers of the numbered messages of the derived-values run.
inline constexpr int kLongitudeMissing = 64945;
// These numbers must equal entries of kNumbered in messages.cpp; messageText returns nothing for a
// number that the table lacks. All eight are present there now.
inline constexpr int kLatitudeMissing = 64946;
inline constexpr int kTimeZoneMissing = 64947;
inline constexpr int kDerivedValuesDone = 64948;
inline constexpr int kNoAveragesForDerivedValues = 64972;
inline constexpr int kAngstroemMissing = 64973;
inline constexpr int kHeightMissing = 64974;
inline constexpr int kSunshineRatioMissing = 64975;

// Caption of the progress window of the derived-values run.
inline constexpr std::string_view kDerivedCaption = "Berechnung läuft ...";

// Sun-position file: line 1 is kSunFileTitle + year + kSunFileStation + station number.
inline constexpr std::string_view kSunFileTitle =
    "Dies ist die Datei für die Sonnenstandsberechungen des Jahres ";
// Has a blank at each end, so the year before it and the station number after it need no spacing.
inline constexpr std::string_view kSunFileStation = " für die Station mit der Nummer ";
// One line naming the columns of the sun-position file in order, separated by " / ", with units in
// brackets.
inline constexpr std::string_view kSunFileLegend =
    "TagesNr. / Datum [tt.mm.jj] / Uhrzeit [h:m:s] / Deklination [°] / Zeitgleichung [h:m:s] / "
    "Wahre Ortszeit [h:m:s] / Stundenwinkel [°] / Höhenwinkel [°] / Azimutwinkel [°] / "
    "Sonnenaufgang [h:m:s] / Sonnenuntergang [h:m:s] / Tageslänge [h:m:s] / "
    "Einfallswinkel auf geneigte Fläche [°]";
// Failures of the derived values (placeholders filled in by fillIn()).
inline constexpr std::string_view kInvalidLongitude =
    "Die Längenangabe \"%1\" beginnt nicht mit einer gültigen Zahl.";
// %1 is the latitude text as entered; kInvalidLongitude works the same way for the longitude.
inline constexpr std::string_view kInvalidLatitude =
    "Die Breitenangabe \"%1\" beginnt nicht mit einer gültigen Zahl.";
// %1 is the table and %2 the month.
inline constexpr std::string_view kMonthlyEntryMissing =
    "Die Tabelle %1 hat keinen Wert für den Monat %2.";
// %2 stands before %1 in the text; fillIn fills by number, so the argument order stays table,
// month, value.
inline constexpr std::string_view kMonthlyEntryInvalid =
    "Der Wert für den Monat %2 der Tabelle %1 ist keine gültige Gleitkommazahl: \"%3\"";
inline constexpr std::string_view kSunFileCannotWrite =
    "Die Sonnenstandsdatei %1 kann nicht geschrieben werden.";
// %1 is the sun-position file in both texts.
inline constexpr std::string_view kSunFileCannotRead =
    "Die Sonnenstandsdatei %1 kann nicht gelesen werden.";
// %2 is the line number and %1 the file.
inline constexpr std::string_view kSunFileInvalidLine =
    "Die Zeile %2 der Sonnenstandsdatei %1 ist ungültig.";

// --- Measurement database -------------------------------------------------------------------
inline constexpr std::string_view kRawTableUnusable =
    "Die Datenbank für die Rohdaten enthält keine verwertbaren Informationen!\nDie Datenbank "
    "wurde möglicherweise beschädigt oder zerstört!\nProgrammausführung gestoppt!";
// kRawTableUnusable and kAveragesTableUnusable differ only in the table named.
inline constexpr std::string_view kAveragesTableUnusable =
    "Die Datenbank für die Mittelwerte enthält keine verwertbaren Informationen!\nDie Datenbank "
    "wurde möglicherweise beschädigt oder zerstört!\nProgrammausführung gestoppt!";
// Phrased as a yes or no question; the answer decides whether the table is created anew and its
// values lost.
inline constexpr std::string_view kAveragesTableExists =
    "Die Auswertungstabelle besteht bereits.\nSoll die Datei neu angelegt werden?\nAlle bereits "
    "berechneten Werte gehen dann verloren!";

// Failures of the table store; the file, field or value follows the text.
inline constexpr std::string_view kDbCannotOpen = "Die Datenbank kann nicht geöffnet werden: ";
// The caller appends the file, table or value right after each prefix text, which is why they end
// with ": " or a blank. kDbNotOpen and kDbQueryNotOpen are complete sentences.
inline constexpr std::string_view kDbError = "Fehler in der Datenbank ";
inline constexpr std::string_view kDbFileMissing = "Die Datenbankdatei ist nicht vorhanden: ";
inline constexpr std::string_view kDbTableNotFound = "Die Tabelle wurde nicht gefunden: ";
inline constexpr std::string_view kDbTableInUse =
    "Die Tabelle ist noch geöffnet und kann nicht gelöscht werden: ";
inline constexpr std::string_view kDbCannotDelete = "Die Tabelle kann nicht gelöscht werden: ";
inline constexpr std::string_view kDbCannotCreate = "Die Tabelle kann nicht angelegt werden: ";
inline constexpr std::string_view kDbTableExists = "Die Tabelle besteht bereits: ";
inline constexpr std::string_view kDbNoDateKey =
    "Das erste Feld der Tabelle ist kein Datums- oder Zeitfeld: ";
// Ends with "Feld " so that the field name follows it.
inline constexpr std::string_view kDbNoIndex = "Die Tabelle hat keinen Index auf dem Feld ";
inline constexpr std::string_view kDbNotOpen = "Die Tabelle ist nicht geöffnet.";
inline constexpr std::string_view kDbNoRecord = "Die Tabelle enthält diesen Datensatz nicht: ";
inline constexpr std::string_view kDbRecordGone =
    "Der Datensatz wurde inzwischen von einem anderen Programm gelöscht: ";
inline constexpr std::string_view kDbFieldNotFound = "Feld nicht gefunden: ";
inline constexpr std::string_view kDbNotANumber = "Kein gültiger Zahlenwert: ";
inline constexpr std::string_view kDbBadKey = "Kein gültiges Datum: ";
// The table follows after ": ".
inline constexpr std::string_view kDbNotInEditMode =
    "Die Tabelle ist nicht im Bearbeitungs- oder Einfügemodus: ";
inline constexpr std::string_view kDbQueryNotOpen = "Die Abfrage ist nicht geöffnet.";

// Parameter names of the channel codes the system knows.
inline constexpr std::string_view kParamWindrichtung = "Windrichtung";
// Names of the channel parameters. kParamRelativeFeuchte and kParamLuftdruck equal
// kQcOverviewHumidity and kQcOverviewPressure, while kQcHumidity and kQcPressure are abbreviated.
inline constexpr std::string_view kParamWindgeschwindigkeit = "Windgeschwindigkeit";
inline constexpr std::string_view kParamLufttemperatur1 = "Lufttemperatur 1";
inline constexpr std::string_view kParamLufttemperatur2 = "Lufttemperatur 2";
inline constexpr std::string_view kParamBodentemperatur1 = "Bodentemperatur 1";
inline constexpr std::string_view kParamBodentemperatur2 = "Bodentemperatur 2";
inline constexpr std::string_view kParamRelativeFeuchte = "Relative Feuchte";
inline constexpr std::string_view kParamNiederschlag = "Niederschlag";
inline constexpr std::string_view kParamGlobalstrahlung = "Globalstrahlung";
inline constexpr std::string_view kParamLuftdruck = "Barometrischer Luftdruck";

// --- Batch command create-averages ----------------------------------------------------------
inline constexpr std::string_view kCreateAveragesUsage = "create-averages [--yes]";
// --yes stands for the answer to the question of kAveragesTableExists.
inline constexpr std::string_view kCreateAveragesDescription =
    "legt die Mittelwerttabelle neu an; eine bestehende nur mit --yes (Antwort auf die "
    "Rückfrage), sonst bleibt sie mit allen Werten erhalten";
// The table follows each of the two prefixes.
inline constexpr std::string_view kAveragesTableCreated = "Mittelwerttabelle angelegt: ";
inline constexpr std::string_view kAveragesTableKept = "Mittelwerttabelle unverändert: ";

// --- Batch command derive ------------------------------------------------------------------
inline constexpr std::string_view kDeriveUsage = "derive";
// Description shown with the usage line of the batch command derive.
inline constexpr std::string_view kDeriveDescription =
    "berechnet die Zusatzwerte (Sonnenauf- und -untergang, Tageslänge, Sonnenscheindauer, "
    "Verdunstung) für alle Tage der Mittelwerttabelle in den Jahren der Rohdaten";

// --- Batch command make-demo ----------------------------------------------------------------
inline constexpr std::string_view kMakeDemoUsage = "make-demo DIR [--years N] [--from JAHR]";
// DIR is the target directory, N the number of years and JAHR the first year. The channel count,
// file name and defaults in the text are literal and must match the command.
inline constexpr std::string_view kMakeDemoDescription =
    "legt in DIR eine Demostation an: sessions.ini mit elf Kanälen und Prüfgrenzen, dazu die "
    "Rohdatentabelle db0005.db mit 10-Minuten-Werten (Vorgabe: ein Jahr ab 2023)";
// Caption of the progress shown while the demo data are written.
inline constexpr std::string_view kDemoProgress = "Demodaten werden erzeugt...";
inline constexpr std::string_view kDirectoryMissing = "Es fehlt das Verzeichnis.";
// The option name follows each of the two prefixes.
inline constexpr std::string_view kBadOptionValue = "Ungültiger Wert für ";
inline constexpr std::string_view kUnknownOption = "Unbekannte Option: ";

// --- Quality-control limits -----------------------------------------------------------------
inline constexpr std::string_view kQcDialogCaption = "Qualitätskontrolle einstellen ...";
// Labels and buttons of the quality-control dialog.
inline constexpr std::string_view kQcMeasuredValues = "Messwerte:";
inline constexpr std::string_view kQcAdd = "<< &Hinzufügen";
inline constexpr std::string_view kQcRemove = ">> &Entfernen";
inline constexpr std::string_view kQcLowerLimit = "Unterer Grenzwert:";
inline constexpr std::string_view kQcUpperLimit = "Oberer Grenzwert:";
inline constexpr std::string_view kQcVariability = "Stdl. Variabilität:";
inline constexpr std::string_view kQcOverview = " Übersicht ";
// Buttons of the dialog; the letter after "&" is the mnemonic.
inline constexpr std::string_view kQcStandard = "&Standard";
inline constexpr std::string_view kOkButton = "&OK";
// Two texts for the same conflict, worded from the side of the field changed, lower or upper
// limit.
inline constexpr std::string_view kQcLowerAboveUpper =
    "Der untere Grenzwert ist größer als der obere Grenzwert";
inline constexpr std::string_view kQcUpperBelowLower =
    "Der obere Grenzwert ist kleiner als der untere Grenzwert";
// Refusal to remove the entry of the channel under test.
inline constexpr std::string_view kQcCannotRemoveTested =
    "Dieser Eintrag kann nicht entfernt werden, da es der zu prüfende Messkanal ist!";

// The twelve parameters: the captions of their buttons, their names (the caption without
// "&") and the names the overview gives a tested channel.
inline constexpr std::string_view kQcButtonWindDirection = "&Windrichtung";
// Each caption with its "&" removed equals the matching kQc name below, for all twelve pairs. A
// change to a caption's mnemonic letter must keep the rest of the text in step with that name.
inline constexpr std::string_view kQcButtonWindSpeed = "Wind&geschwindigkeit";
inline constexpr std::string_view kQcButtonAirTemperature1 = "&Lufttemperatur 1";
inline constexpr std::string_view kQcButtonAirTemperature2 = "L&ufttemperatur 2";
inline constexpr std::string_view kQcButtonSoilTemperature1 = "&Bodentemperatur 1";
inline constexpr std::string_view kQcButtonSoilTemperature2 = "B&odentemperatur 2";
inline constexpr std::string_view kQcButtonHumidity = "Rel. &Feuchte";
inline constexpr std::string_view kQcButtonPrecipitation = "&Niederschlag";
inline constexpr std::string_view kQcButtonGlobalRadiation = "&Globalstrahlung";
inline constexpr std::string_view kQcButtonPressure = "Barom. Luft&druck";
// Captions of the two parameters without a fixed name.
inline constexpr std::string_view kQcButtonFree1 = "Freier &Parameter 1";
inline constexpr std::string_view kQcButtonFree2 = "F&reier Parameter 2";
inline constexpr std::string_view kQcWindDirection = "Windrichtung";
inline constexpr std::string_view kQcWindSpeed = "Windgeschwindigkeit";
inline constexpr std::string_view kQcAirTemperature1 = "Lufttemperatur 1";
inline constexpr std::string_view kQcAirTemperature2 = "Lufttemperatur 2";
inline constexpr std::string_view kQcSoilTemperature1 = "Bodentemperatur 1";
inline constexpr std::string_view kQcSoilTemperature2 = "Bodentemperatur 2";
inline constexpr std::string_view kQcHumidity = "Rel. Feuchte";
inline constexpr std::string_view kQcPrecipitation = "Niederschlag";
inline constexpr std::string_view kQcGlobalRadiation = "Globalstrahlung";
inline constexpr std::string_view kQcPressure = "Barom. Luftdruck";
inline constexpr std::string_view kQcFree1 = "Freier Parameter 1";
inline constexpr std::string_view kQcFree2 = "Freier Parameter 2";
// Only humidity and pressure have an overview name of their own; the other parameters use their
// kQc names.
inline constexpr std::string_view kQcOverviewHumidity = "Relative Feuchte";
inline constexpr std::string_view kQcOverviewPressure = "Barometrischer Luftdruck";

// Failures of reading the limits and refusals of "&OK".
inline constexpr std::string_view kQcEntryTooShort =
    "Der Eintrag %1 im Abschnitt [%2] hat %3 statt mindestens 5 Angaben: \"%4\"";
// %1 is the entry, %2 the section, %3 the count found and %4 the entry's text; at least 5 is
// literal.
inline constexpr std::string_view kQcCountNotInteger =
    "Die Anzahl weiterer Kanäle im Eintrag %1 im Abschnitt [%2] ist keine gültige ganze Zahl: "
    "\"%3\"";
// %3 is the count the entry names and %4 the count it holds.
inline constexpr std::string_view kQcTooFewChannels =
    "Der Eintrag %1 im Abschnitt [%2] nennt %3 weitere Kanäle, enthält aber nur %4.";
// %1 is the entry and %2 the limit text.
inline constexpr std::string_view kQcLimitNotInteger =
    "Der Grenzwert \"%2\" im Eintrag %1 ist keine gültige ganze Zahl.";
// %1 is the field's label.
inline constexpr std::string_view kQcFieldNotWholeNumber =
    "Im Feld \"%1\" steht keine ganze Zahl. Bitte geben Sie eine ganze Zahl ein.";

// --- Station properties ---------------------------------------------------------------------
inline constexpr std::string_view kPropertiesCaption = "Eigenschaften für ";
// Captions of the three tabs of the station properties.
inline constexpr std::string_view kTabStation = "&Stationsparameter";
inline constexpr std::string_view kTabQualityControl = "&Qualitätskontrolle";
inline constexpr std::string_view kTabAdditional = "&Zusätzliche Parameter";
inline constexpr std::string_view kStationNumberLabel = "Stationsnummer:";
inline constexpr std::string_view kStationNameLabel = "Stationsname:";
inline constexpr std::string_view kRemarkLabel = "Bemerkung:";
inline constexpr std::string_view kSiteGroup = "Standort";
inline constexpr std::string_view kSiteNameLabel = "Bezeichnung:";
inline constexpr std::string_view kTimeZoneLabel = "Zeitzone:";
inline constexpr std::string_view kLongitudeLabel = "Länge:";
inline constexpr std::string_view kLatitudeLabel = "Breite:";
// Label of the height field, with its unit shown in kHeightUnit.
inline constexpr std::string_view kHeightLabel = "Geograf. Höhe über Normal-Null:";
inline constexpr std::string_view kHeightUnit = "m";
// Label of the crop choice, whose items are kHaudeCropItems.
inline constexpr std::string_view kHaudeCropLabel = "Vegetationsart für HAUDE:";
// The choices of hemisphere for longitude and latitude.
inline constexpr std::string_view kEast = "Ost";
inline constexpr std::string_view kWest = "West";
inline constexpr std::string_view kNorth = "Nord";
inline constexpr std::string_view kSouth = "Süd";
// Time zones -11 to +12; the item index is the time zone + 11.
inline constexpr std::string_view kTimeZones[24] = {
    "-11  - Nome",
    "-10  - Hawaii Standard",
    "-9    - Yukon Standard",
    "-8    - Pacific Standard",
    "-7    - Mountain Standard",
    "-6    - Central Standard",
    "-5    - Eastern Standard",
    "-4    - Atlantic Standard",
    "-3    - Eastern Brazilian",
    "-2    - Azores",
    "-1    - West Africa",
    "0     - Western European [GMT]",
    "+1   - Central European  [MEZ]",
    "+2   - Eastern European",
    "+3   - Moscow",
    "+4   - Samara",
    "+5   - Yekaterinburg",
    "+6   - Indian",
    "+7   - West Australian",
    "+8   - China Standard",
    "+9   - Japan Standard",
    "+10 - Vladivostok",
    "+11 - Magadan",
    "+12 - New Zealand",
};
// The crop of the Haude evaporation; the item index is the value of Haude (0 none).
inline constexpr std::string_view kHaudeCropItems[12] = {
    "keine",
    "Rasen  [RA]",
    "Wiese  [WI]",
    "Fichtenwald  [FW]",
    "Buchenwald  [BW]",
    "Mais  [MA]",
    "Zuckerrüben [ZR]",
    "Winterweizen  [WW]",
    "Wintergerste  [WG]",
    "Hafer [HA]",
    "Roggen [RO]",
    "Brachfläche [BF]",
};
// The crops 1 to 11 whose factors the column of Haude factors shows.
inline constexpr std::string_view kHaudeFactorCrops[11] = {
    "Rasen",        "Wiese",        "Fichtenwald", "Buchenwald", "Mais",        "Zuckerrüben",
    "Winterweizen", "Wintergerste", "Hafer",       "Roggen",     "Brachfläche",
};
// Row labels of the two Angström coefficients.
inline constexpr std::string_view kAngstroemItems[2] = {"A", "B"};
// Multi-line column headings broken with "\r\n".
inline constexpr std::string_view kAngstroemHeading = "Angström -\r\nRegressions\r\nkoeffizienten";
inline constexpr std::string_view kHaudeFactorsHeading = "Haude\r\nFaktoren";
inline constexpr std::string_view kRatioHeading = "Verhältnis\r\nmitt./max.\r\nSonnenscheindauer";
// Sub-heading of the sunshine ratio column.
inline constexpr std::string_view kRatioSubHeading = "N";
// Index 0 is January; each label ends with a colon.
inline constexpr std::string_view kMonthLabels[12] = {
    "Januar:", "Februar:", "März:",      "April:",   "Mai:",      "Juni:",
    "Juli:",   "August:",  "September:", "Oktober:", "November:", "Dezember:",
};
// %1 is the time zone text entered.
inline constexpr std::string_view kTimeZoneUnknown =
    "Die Zeitzone \"%1\" ist keine der angebotenen Zeitzonen. Bitte wählen Sie eine Zeitzone "
    "aus der Liste.";
// %1 is the field's label and %2 its incomplete entry.
inline constexpr std::string_view kCoordinateIncomplete =
    "Die Angabe im Feld \"%1\" ist unvollständig: \"%2\". Bitte geben Sie alle Ziffern ein.";

// --- Quality control: protocol log and Error.log ------------------------------------------
inline constexpr std::string_view kProtocolLogName = "velmoclc.log";
// File names of the protocol log and the error log.
inline constexpr std::string_view kErrorLogName = "Error.log";
// The file name follows after the closing blank.
inline constexpr std::string_view kLogWriteError = "Error Writing Log-File ";
// %1 is the file and %2 the reason, in this text and in the three that follow.
inline constexpr std::string_view kLogCannotCreate =
    "Die Protokolldatei %1 kann nicht angelegt werden: %2";
inline constexpr std::string_view kLogCannotRewrite =
    "Die Protokolldatei %1 kann nicht geschrieben werden: %2";
inline constexpr std::string_view kErrorLogCannotOpen =
    "Die Fehlerdatei %1 kann nicht geöffnet werden: %2";
// %1 is the file; there is no reason part.
inline constexpr std::string_view kErrorLogCannotWrite =
    "Die Fehlerdatei %1 kann nicht geschrieben werden.";
// kErrorLogStart begins with kErrorLogRunMarker. kErrorLogStart and kErrorLogEnd enclose a test
// run in Error.log.
inline constexpr std::string_view kErrorLogStart = "*** Start der Variabiliätsprüfung ***";
inline constexpr std::string_view kErrorLogEnd = "*** Ende der Variabiliätsprüfung ***";
inline constexpr std::string_view kErrorLogRunMarker = "*** Start";
// The protocol lines write umlauts as "oe" and "ae", unlike the other texts.
inline constexpr std::string_view kProtocolOpened = "*** Protokolldatei geoeffnet ***";
inline constexpr std::string_view kProtocolTestStarted = "Variabilitaetstest gestartet";
inline constexpr std::string_view kProtocolErrorLogNotDeleted =
    "Error.log konnte nicht geloescht werden!";
// %1 is the number of errors found.
inline constexpr std::string_view kProtocolErrorsFound =
    "Es wurden %1 Fehler beim Variabilitaetstest gefunden. (siehe Error.log)";
inline constexpr std::string_view kProtocolTestEnded = "Variabilitaetstest beendet";
inline constexpr std::string_view kProtocolClosed = "*** Protokolldatei geschlossen ***";
inline constexpr std::string_view kProtocolCancelled = "*** Programmablauf abgebrochen ***";

// --- Quality control: Kennwort gate ---------------------------------------------------------
inline constexpr std::string_view kKennwortFileName = "VELMOWin.ini";
// File, section and key names of the Kennwort entry.
inline constexpr std::string_view kKennwortSection = "VELMOWin";
inline constexpr std::string_view kKennwortKey = "Kennwort";
inline constexpr std::string_view kKennwortCaption = "Kennwort erforderlich";
// Prompt of the password dialog; kKennwortCaption is its title.
inline constexpr std::string_view kKennwortText =
    "Diese Funktion ist nur für autorisierte Anwender erlaubt.\r\n"
    "Geben Sie das Autorisierungskennwort ein:";
// Shown after a wrong entry; kNoPermission is shown when the user has no permission to change the
// database.
inline constexpr std::string_view kKennwortWrong =
    "Das eingegebene Passwort ist falsch! Wiederholen sie Ihre Eingabe!";
inline constexpr std::string_view kNoPermission =
    "Sie haben keine Berechtigung zum Ändern der Datenbank!";

// --- Correction of test errors -------------------------------------------------------------
inline constexpr std::string_view kCorrectionCaption = "Daten ändern";
// Labels of the correction dialog; most end with ": " and the value follows.
inline constexpr std::string_view kLabelSource = "Datenquelle: ";
inline constexpr std::string_view kLabelRecordOf = "Datensatz vom: ";
inline constexpr std::string_view kLabelValueOf = "Wert von: ";
inline constexpr std::string_view kLabelMinimum = "Minimum: ";
inline constexpr std::string_view kLabelMaximum = "Maximum: ";
inline constexpr std::string_view kLabelVariability = "Variabilität:";
inline constexpr std::string_view kLabelErrorKind = "Fehlerart:";
inline constexpr std::string_view kLabelOldValue = "Alter Wert:";
// Hints of the labelled fields of the dialog, in the same order as the labels.
inline constexpr std::string_view kHintSource = "Dateiname";
inline constexpr std::string_view kHintRecordOf = "Datum";
inline constexpr std::string_view kHintValueOf = "Merkmal";
inline constexpr std::string_view kHintMinimum = "Min.zulässiger Wert";
inline constexpr std::string_view kHintMaximum = "max zulässiger Wert";
// The two kinds of error that the dialog shows under kLabelErrorKind.
inline constexpr std::string_view kVariabilityError = "Variabilitätsfehler";
inline constexpr std::string_view kPlausibilityError = "Plausibilitätsfehler";
// Buttons of the correction dialog; the letter after "&" is the mnemonic.
inline constexpr std::string_view kButtonBack = "&Zurück";
inline constexpr std::string_view kButtonForward = "&Vor";
inline constexpr std::string_view kButtonAccept = "&Übernehmen";
inline constexpr std::string_view kButtonSkip = "&Weiter";
// Shown when the new value lies outside minimum and maximum.
inline constexpr std::string_view kRangeMessage =
    "Überprüfen Sie bitte Ihre Eingabe :\nDer Wert muss zwischen Minimum und Maximum liegen!";
// %1 is the text entered; kLimitNotANumber takes the limit's text the same way.
inline constexpr std::string_view kNotANumber = "\"%1\" ist keine gültige Zahl.";
inline constexpr std::string_view kLimitNotANumber = "Der Grenzwert \"%1\" ist keine gültige Zahl.";

// --- Column and period views ----------------------------------------------------------------
inline constexpr std::string_view kViewRawCaption = "Rohdatenexport";
// Captions of the raw and averages views and of their export forms.
inline constexpr std::string_view kViewAveragesCaption = "Mittelwertexport";
inline constexpr std::string_view kViewRawExportCaption = "Rohdaten Export";
inline constexpr std::string_view kViewAveragesExportCaption = "Mittelwert Export";
// The blanks at both ends are part of the group title.
inline constexpr std::string_view kMeasuredValuesGroup = " Messwerte ";
// The raw view and the averages view label the period differently.
inline constexpr std::string_view kViewRawFrom = "von :";
inline constexpr std::string_view kViewRawTo = "bis :";
inline constexpr std::string_view kViewAveragesFrom = "Beginn:";
inline constexpr std::string_view kViewAveragesTo = "Ende:";
inline constexpr std::string_view kViewPeriod = "Zeitraum:";
// Buttons that check or clear every column box.
inline constexpr std::string_view kSelectAll = "Alle &wählen";
inline constexpr std::string_view kClearAll = "Alle &löschen";
// The two layouts of date and time in a raw export.
inline constexpr std::string_view kViewOneColumn = "&Datum / Uhrzeit in einer Spalte";
inline constexpr std::string_view kViewSeparate = "Datum und &Uhrzeit getrennt";
// The period choices, in the order of the list.
inline constexpr std::string_view kPeriodCustom = "Benutzerdefiniert";
// The period choices from a single day to the whole database; kPeriodCustom allows a free period.
inline constexpr std::string_view kPeriodDay = "Tag";
inline constexpr std::string_view kPeriodWeek = "Woche";
inline constexpr std::string_view kPeriodMonth = "Monat";
inline constexpr std::string_view kPeriodQuarter = "Quartal";
inline constexpr std::string_view kPeriodYear = "Jahr";
inline constexpr std::string_view kPeriodToEnd = "Bis Datenbankende";
inline constexpr std::string_view kPeriodWhole = "Gesamte Datenbank";
// Refusals of the period fields of a view.
inline constexpr std::string_view kViewStartAfterEnd =
    "Das Anfangsdatum muss zeitlich vor dem Enddatum liegen!";
inline constexpr std::string_view kViewDateOutside =
    "Das ausgewählte Datum liegt ausserhalb der Daten!";
// Captions of the derived columns in the averages view.
inline constexpr std::string_view kCaptionSunrise = "Sonnenaufgang";
// Captions of the derived columns of the averages view: sun times, sunshine, evaporation and the
// Haude evaporation per crop.
inline constexpr std::string_view kCaptionSunset = "Sonnenuntergang";
inline constexpr std::string_view kCaptionDayLength = "Tageslänge";
inline constexpr std::string_view kCaptionSunshine = "Sonnenscheindauer";
inline constexpr std::string_view kCaptionEvapVegetation = "Verdunstung über Vegetation";
inline constexpr std::string_view kCaptionEvapWater = "Verdunstung über Wasser";
inline constexpr std::string_view kCaptionHaudeRA = "Haude Verdunstung Rasen";
inline constexpr std::string_view kCaptionHaudeWI = "Haude Verdunstung Wiese";
inline constexpr std::string_view kCaptionHaudeFW = "Haude Verdunstung Fichtenwald";
inline constexpr std::string_view kCaptionHaudeBW = "Haude Verdunstung Buchenwald";
inline constexpr std::string_view kCaptionHaudeMA = "Haude Verdunstung Mais";
inline constexpr std::string_view kCaptionHaudeZR = "Haude Verdunstung Zuckerrüben";
inline constexpr std::string_view kCaptionHaudeWW = "Haude Verdunstung Winterweizen";
inline constexpr std::string_view kCaptionHaudeWG = "Haude Verdunstung Wintergerste";
inline constexpr std::string_view kCaptionHaudeHA = "Haude Verdunstung Hafer";
inline constexpr std::string_view kCaptionHaudeRO = "Haude Verdunstung Roggen";
// The name of a column check box: "Checkbox" and the field index.
inline constexpr std::string_view kCheckboxName = "Checkbox";
// A column that has no check box in the view (batch option --columns).
inline constexpr std::string_view kViewUnknownColumn = "Diese Spalte kann nicht gewählt werden: %1";

// --- Exports ----------------------------------------------------------------------------------
inline constexpr std::string_view kExportDialogTitle = "Export";
// The default extension is written without a dot.
inline constexpr std::string_view kExportDefaultExtension = "ASC";
// File type lists as "text|pattern" pairs.
inline constexpr std::string_view kExportRawFilter = "Text (Tabs getrennt) (*.txt)|*.TXT";
// Two "text|pattern" pairs with the same *.TXT pattern; only the pair chosen tells plain text from
// the weather-file form.
inline constexpr std::string_view kExportAveragesFilter =
    "Textdatei (Tabs getrennt) (*.txt)|*.TXT|LDE-Wetterdatei (*.txt)|*.TXT";
// %1 is the export file.
inline constexpr std::string_view kExportDone = "Daten wurden nach %1 exportiert.";
// %1 is the file and %2 the reason.
inline constexpr std::string_view kExportCannotWrite =
    "Die Exportdatei %1 kann nicht geschrieben werden: %2";
// %1 is the value and %2 the field; kExportNotADate takes the key.
inline constexpr std::string_view kExportNotANumber =
    "Der Wert \"%1\" im Feld %2 ist keine Zahl; der Export wurde abgebrochen.";
inline constexpr std::string_view kExportNotADate =
    "Der Schlüssel \"%1\" ist kein gültiges Datum; der Export wurde abgebrochen.";
// Column headers of the date and time columns of a raw export.
inline constexpr std::string_view kExportRawDateHeader = "Datum";
inline constexpr std::string_view kExportRawTimeHeader = "Zeit";
// Texts written into the weather-file export.
inline constexpr std::string_view kWeatherFileFirstLine = "LAND-DATA EUROSOFT";
inline constexpr std::string_view kWeatherFileRadiationSum = "GS_SUM";

// --- Batch commands export-raw and export-averages --------------------------------------------
inline constexpr std::string_view kExportRawUsage =
    "export-raw --out DATEI [--columns F1,F2,...] [--from D] [--to D] [--layout one|separate]";
// Description shown with the usage line of export-raw.
inline constexpr std::string_view kExportRawDescription =
    "exportiert Spalten und Zeitraum der Rohdatentabelle als Text mit Tabulatoren "
    "(Vorgabe: alle Spalten, gesamte Datenbank, Datum und Uhrzeit in einer Spalte)";
inline constexpr std::string_view kExportAveragesUsage =
    "export-averages --out DATEI [--columns F1,F2,...] [--from D] [--to D] [--format text|lde]";
// Description shown with the usage line of export-averages.
inline constexpr std::string_view kExportAveragesDescription =
    "exportiert Spalten und Zeitraum der Mittelwerttabelle als Text mit Tabulatoren oder als "
    "LDE-Wetterdatei (Vorgabe: alle Spalten, gesamte Datenbank, Text)";
// Shown when a batch export lacks --out.
inline constexpr std::string_view kExportOutMissing = "Die Option --out fehlt.";

// --- Editing of raw values and averages, change lists, recalculation -------------------------
inline constexpr std::string_view kEditFilteredView =
    "gefilterte Daten können nicht editiert werden !";
// Refusals when a cell cannot be edited.
inline constexpr std::string_view kEditNoCell = "Sie haben keine Tabellenzelle markiert!";
inline constexpr std::string_view kEditCountColumn = "Diese Spalte können Sie nicht editieren !";
// %1 is the column.
inline constexpr std::string_view kEditNoChannel =
    "Die Spalte %1 gehört zu keinem Messkanal des aktiven Messprogramms. Ohne zulässigen "
    "Bereich kann sie nicht editiert werden.";
// %1 is the column.
inline constexpr std::string_view kEditDerivedColumn =
    "Die Spalte %1 enthält einen berechneten Zusatzwert. Zusatzwerte können nicht editiert "
    "werden.";
// Labels of the edit dialog; the values follow after the closing blank.
inline constexpr std::string_view kEditLabelOldValue = "Alter Wert: ";
inline constexpr std::string_view kEditLabelNewValue = "neuer Wert: ";
inline constexpr std::string_view kEditChange = "Ä&ndern";
inline constexpr std::string_view kChangeListCaption = "Liste der geänderten Werte";
// The four headers of the change list, in column order.
inline constexpr std::string_view kChangeListColumns[4] = {"Zeitpunkt", "Merkmal", "alter Wert",
                                                           "Neuer Wert"};
// Button of the change list; its hint is kChangeListUndoHint.
inline constexpr std::string_view kChangeListUndo = "&Rückgängig";
inline constexpr std::string_view kChangeListUndoHint =
    "alte Werte werden wieder in die Datenbank eingetragen";
// Button of the change list; its hint is kChangeListRecalculateHint.
inline constexpr std::string_view kChangeListRecalculate = "&Berechnung";
inline constexpr std::string_view kChangeListRecalculateHint =
    "Neuberechnung der MIttelwerte durchführen";
// Caption and buttons of the window shown while recalculating.
inline constexpr std::string_view kAnimateCaption = "Berechnung";
inline constexpr std::string_view kAnimateAbort = "&Abbruch";
inline constexpr std::string_view kAnimateInfo = "&Info";
// %1 time stamp, %2 field name, %3 old value, %4 new value of the change entry.
inline constexpr std::string_view kUndoRecordMissing =
    "Der Datensatz vom %1 ist in der Tabelle nicht mehr vorhanden.\nDie Änderung von %2 "
    "(alter Wert %3, neuer Wert %4) wurde übersprungen und nicht rückgängig gemacht.";
// %1 one line per entry: time stamp and field name.
inline constexpr std::string_view kRecalculationRecordMissing =
    "Der Datensatz dieser Änderungen ist in der Rohdatentabelle nicht mehr vorhanden; sie wurden "
    "bei der Neuberechnung übersprungen:\n%1";

// --- Quality control run ----------------------------------------------------------------------
inline constexpr std::string_view kQualiTestCaption = "Variabiliäts und Plausibilitätstest";
// kCalendarTitle is the title of the date picker.
inline constexpr std::string_view kCalendarTitle = "Wählen Sie ein Datum";
// The line breaks here are "\r".
inline constexpr std::string_view kQkMissing =
    "Die für den Variabilitätstest benötigten Qualitätskontrolleigenschaften der\rMesswerte "
    "fehlen. Bitte legen Sie sie in den Einstellungen fest.\rProgrammausführung gestoppt!";
// The message shown when the test finds no errors.
inline constexpr std::string_view kQualiNoErrors =
    "Varibilität und Plausibilität erfolgreich getestet.\rKeine Fehler gefunden.";
// %1 is the number of errors found; answered with yes or no.
inline constexpr std::string_view kQualiAskCorrection =
    "Es wurden beim Variabilitätstest %1 Fehler gefunden\r\nWollen Sie die Fehler manuell "
    "korrigieren?";
// Refusals of the test's period fields.
inline constexpr std::string_view kQualiDateNotInData =
    "Das ausgewählte Datum kommt im Datensatz nicht vor!";
inline constexpr std::string_view kQualiFromAfterTo = "Die Zeitangabe ist größer als das Ende!";
inline constexpr std::string_view kQualiToBeforeFrom = "Die Zeitangabe ist kleiner als der Anfang!";
// The 10000 byte limit is literal in the text.
inline constexpr std::string_view kQualiErrorLogNotReset =
    "Die Fehlerdatei Error.log ist größer als 10000 Byte und konnte nicht gelöscht werden.\r"
    "Der Variabilitäts- und Plausibilitätstest wurde nicht durchgeführt.";
// %1 is the number written after "QK", %2 the section, %3 the count found and %4 the entry's text.
inline constexpr std::string_view kQkEntryTooShort =
    "Der Eintrag QK%1 im Abschnitt [%2] hat %3 statt mindestens 4 Angaben: \"%4\"";
// %2 is the position of the item, read as an ordinal.
inline constexpr std::string_view kQkLimitNotInteger =
    "Die %2. Angabe des Eintrags QK%1 ist keine gültige ganze Zahl: \"%3\"";
inline constexpr std::string_view kQcUsage = "qc [--from D] [--to D] [--fields F1,F2,...]";
// Description shown with the usage line of qc.
inline constexpr std::string_view kQcDescription =
    "Variabilitäts- und Plausibilitätstest der Rohdaten im Zeitraum (Vorgabe: erstes bis letztes "
    "Datum) mit den angegebenen Feldern (Vorgabe: alle); schreibt Error.log und velmoclc.log und "
    "gibt die Anzahl der gefundenen Fehler aus";
// The count follows this prefix.
inline constexpr std::string_view kQcErrorsFound = "Gefundene Fehler: ";
// The field name follows this prefix.
inline constexpr std::string_view kQcUnknownField =
    "Dieses Feld steht nicht in der Liste der Messwerte: ";
// %1 is the line of Error.log.
inline constexpr std::string_view kErrorLineInvalid =
    "Die Zeile der Fehlerdatei Error.log ist ungültig: %1";
// %1 is the value, %2 the field and %3 the record.
inline constexpr std::string_view kQualiValueNotANumber =
    "Der Wert \"%1\" im Feld %2 des Datensatzes %3 ist keine gültige Zahl.";

// --- Import of logger files into the raw table ----------------------------------------------
// Placeholders %1, %2, ... are filled in by fillIn().
inline constexpr std::string_view kMenuImportRaw = "Rohdaten &importieren...";
inline constexpr std::string_view kImportDialogCaption = "Rohdaten importieren";
// Uses entries split by ";;" with patterns in brackets, unlike the "text|pattern" lists of the
// export filters; each form needs its own syntax.
inline constexpr std::string_view kImportFileFilter =
    "Messdaten (*.csv *.txt *.dat *.asc *.db);;Alle Dateien (*)";
inline constexpr std::string_view kImportUsage =
    "import DATEI... [--format auto|csv|toa5|paradox] [--map QUELLE=FELD,...] "
    "[--on-duplicate skip|replace|fail] [--dry-run]";
// Description shown with the usage line of import.
inline constexpr std::string_view kImportDescription =
    "liest Dateien der Datenlogger (Text mit Trennzeichen, TOA5, Paradox-Tabellen) in die "
    "Rohdatentabelle des aktiven Messprogramms; legt sie an, wenn sie fehlt. Vorhandene "
    "Zeitstempel werden übersprungen, ersetzt oder lassen den Import scheitern; ein Fehler "
    "lässt die Tabelle unverändert";
// Shown when import names no file.
inline constexpr std::string_view kImportNoFiles = "Es fehlt die zu importierende Datei.";
// A bad line of an input file: file, line number, reason.
inline constexpr std::string_view kImportLineError = "%1, Zeile %2: %3";
// A bad record of a Paradox table: file, record number, reason.
inline constexpr std::string_view kImportRecordError = "%1, Datensatz %2: %3";
// Starts with "\n", so it ends a list of errors on its own line.
inline constexpr std::string_view kImportNothingImported = "\nEs wurde nichts importiert.";
// %1 is the stamp. The forms listed are those that parseDateTime and parseIsoDateTime read, so a
// change to the parsers needs this text changed too.
inline constexpr std::string_view kImportBadStamp =
    "Der Zeitstempel \"%1\" hat kein bekanntes Format (erwartet: tt.mm.jjjj hh:nn[:ss], "
    "jjjj-mm-tt hh:mm[:ss] oder jjjj-mm-ttThh:mm[:ss]).";
// %1 is the date text.
inline constexpr std::string_view kImportBadDate = "Das Datum \"%1\" hat kein bekanntes Format.";
// hh:nn or hh:nn:ss, the forms readTimeOfDay accepts.
inline constexpr std::string_view kImportBadTime =
    "Die Uhrzeit \"%1\" hat kein bekanntes Format (erwartet: hh:nn oder hh:nn:ss).";
// %1 is the value and %2 the column.
inline constexpr std::string_view kImportNotANumber =
    "Der Wert \"%1\" in der Spalte %2 ist keine Zahl.";
// %1 is the number of fields in the line and %2 the number of columns the header names.
inline constexpr std::string_view kImportFieldCount =
    "Die Zeile hat %1 Felder, die Kopfzeile nennt %2 Spalten.";
// %1 is the stamp in both texts.
inline constexpr std::string_view kImportStampTwice =
    "Der Zeitstempel %1 kommt in diesem Import mehrmals vor.";
inline constexpr std::string_view kImportStampExists =
    "Der Zeitstempel %1 ist in der Rohdatentabelle schon vorhanden.";
inline constexpr std::string_view kImportNoHeader = "Die Kopfzeile mit den Spaltennamen fehlt.";
// %1 is the number of the column.
inline constexpr std::string_view kImportEmptyColumnName =
    "Die Spalte %1 der Kopfzeile hat keinen Namen.";
inline constexpr std::string_view kImportNotToa5 =
    "Die Datei ist keine TOA5-Datei: Die erste Zeile beginnt nicht mit \"TOA5\".";
// A TOA5 file needs four header lines before its data.
inline constexpr std::string_view kImportToa5HeaderShort =
    "Die TOA5-Datei endet innerhalb der vier Kopfzeilen.";
// %1 is the name of the missing column.
inline constexpr std::string_view kImportNoStampColumn = "Es fehlt die Spalte %1.";
inline constexpr std::string_view kImportCannotOpen = "Die Datei %1 kann nicht gelesen werden.";
// %1 is the Paradox table.
inline constexpr std::string_view kImportParadoxCannotOpen =
    "Die Paradox-Tabelle %1 kann nicht geöffnet werden.";
// %1 is the Paradox table.
inline constexpr std::string_view kImportParadoxNoStamp =
    "Die Paradox-Tabelle %1 hat kein Feld Zeit vom Typ Zeitstempel oder Datum.";
// Reasons for a bad record, filled into kImportRecordError.
inline constexpr std::string_view kImportParadoxBadRecord =
    "Der Datensatz kann nicht gelesen werden.";
inline constexpr std::string_view kImportParadoxNoStampValue = "Das Feld Zeit ist leer.";
// %1 is the file.
inline constexpr std::string_view kImportNoColumnMapped =
    "%1: Keine Spalte der Datei gehört zu einem Feld der Rohdatentabelle.";
// %1 is the source column and %2 the field.
inline constexpr std::string_view kImportMapUnknownField =
    "Die Zuordnung %1=%2 nennt ein Feld, das die Rohdatentabelle nicht hat.";
// %1 is the whole item as written.
inline constexpr std::string_view kImportMapBadItem =
    "Die Zuordnung \"%1\" hat nicht die Form QUELLE=FELD.";
// %1 is the file, %2 and %3 are the two columns and %4 the field.
inline constexpr std::string_view kImportFieldTwice =
    "%1: Die Spalten %2 und %3 gehören beide zum Feld %4.";
// Shown when the import is cancelled.
inline constexpr std::string_view kImportCancelled = "Der Import wurde abgebrochen.";
// Caption of the progress shown during the import.
inline constexpr std::string_view kImportProgressCaption = "Rohdaten werden importiert...";
// The section of sessions.ini that ties logger column names to raw fields: the program's
// section name followed by this text ("[Demostation.Import]", lines "AirT_Avg=t2m___Med").
inline constexpr std::string_view kImportMappingSectionSuffix = ".Import";

// The summary of an import.
inline constexpr std::string_view kImportSummaryDryRun = "Probelauf: Es wurde nichts importiert.";
// %1 is the table created.
inline constexpr std::string_view kImportSummaryTableCreated =
    "Die Rohdatentabelle wurde angelegt: %1";
// %1 in each of these summary lines is a count.
inline constexpr std::string_view kImportSummaryRead = "Gelesene Datensätze: %1";
inline constexpr std::string_view kImportSummaryImported = "Importiert: %1";
inline constexpr std::string_view kImportSummaryNew = "Neu: %1";
inline constexpr std::string_view kImportSummaryReplaced = "Ersetzt: %1";
inline constexpr std::string_view kImportSummarySkipped =
    "Übersprungen (Zeitstempel schon vorhanden): %1";
// %1 is the number of stamps already present.
inline constexpr std::string_view kImportSummaryDuplicates = "Zeitstempel schon vorhanden: %1";
// %1 is a time stamp in both lines.
inline constexpr std::string_view kImportSummaryFirst = "Erster Zeitstempel: %1";
inline constexpr std::string_view kImportSummaryLast = "Letzter Zeitstempel: %1";
// %1 is the gap limit in minutes and %2 the number of gaps.
inline constexpr std::string_view kImportSummaryGaps = "Lücken länger als %1 Minuten: %2";
// Starts with two blanks to indent under kImportSummaryGaps; %1 and %2 are time stamps and %3 the
// number of missing records.
inline constexpr std::string_view kImportSummaryGap = "  nach %1 bis %2 (%3 Datensätze fehlen)";
// Indented like the gap lines; %1 is the number of gaps not listed.
inline constexpr std::string_view kImportSummaryMoreGaps = "  ... und %1 weitere";
// Shown instead of the gap lines when the record interval is missing.
inline constexpr std::string_view kImportSummaryNoInterval =
    "Lücken: nicht geprüft, das Messintervall (Mittelwertzeit) fehlt.";
// %1 lists the columns left out.
inline constexpr std::string_view kImportSummaryIgnored =
    "Übergangene Spalten (keinem Feld zugeordnet): %1";

// --- Charts ---------------------------------------------------------------------------------
inline constexpr std::string_view kMenuChart = "&Diagramm...";
// Captions of the chart window and of its choice dialogs for the two tables.
inline constexpr std::string_view kChartCaption = "Diagramm";
inline constexpr std::string_view kChartChoiceRawCaption = "Diagramm der Rohdaten";
inline constexpr std::string_view kChartChoiceAveragesCaption = "Diagramm der Tageswerte";
// Table names filled in as %2 of kChartTitle.
inline constexpr std::string_view kChartTitleRaw = "Rohdaten";
inline constexpr std::string_view kChartTitleAverages = "Tageswerte";
// Station title, table, first and last date: "Versuchsfeld Nord - Rohdaten 01.03.2001
// - 31.03.2001".
inline constexpr std::string_view kChartTitle = "%1 - %2 %3 - %4";
// Buttons and menu items of the chart window.
inline constexpr std::string_view kChartChoose = "&Auswahl...";
inline constexpr std::string_view kChartReset = "&Zurücksetzen";
inline constexpr std::string_view kChartSavePng = "Als &PNG speichern...";
inline constexpr std::string_view kChartSaveSvg = "Als &SVG speichern...";
// Single file types in the ";;" form, with the pattern in brackets.
inline constexpr std::string_view kChartPngFilter = "PNG-Bild (*.png)";
inline constexpr std::string_view kChartSvgFilter = "SVG-Grafik (*.svg)";
// The "|" marks here are plain separators of the shown text, not filter syntax.
inline constexpr std::string_view kChartHint =
    "Mausrad: zoomen  |  Ziehen: Bereich vergrößern  |  rechte Maustaste ziehen oder Pfeiltasten: "
    "verschieben  |  Doppelklick oder Pos1: zurücksetzen";
// Shown for a value that is missing.
inline constexpr std::string_view kChartValueMissing = "fehlt";
// Refusals when no column is chosen or the period has no records.
inline constexpr std::string_view kChartNoColumn =
    "Es ist keine Spalte gewählt. Bitte wählen Sie mindestens eine Spalte für das Diagramm.";
inline constexpr std::string_view kChartNoRows = "Im gewählten Zeitraum gibt es keine Datensätze.";
// %1 is the file.
inline constexpr std::string_view kChartSaved = "Das Diagramm wurde in %1 gespeichert.";
// %1 is the file.
inline constexpr std::string_view kChartCannotWrite =
    "Das Diagramm kann nicht nach %1 geschrieben werden.";
// %1 is the file type given.
inline constexpr std::string_view kChartBadFileType =
    "Das Diagramm wird als PNG (.png) oder SVG (.svg) gespeichert, nicht als %1.";
// BREITExHÖHE is a size in pixels, such as 1200x700.
inline constexpr std::string_view kPlotUsage =
    "plot --out DATEI.png|DATEI.svg --table raw|averages [--columns F1,F2,...] [--from D] "
    "[--to D] [--size BREITExHÖHE]";
inline constexpr std::string_view kPlotDescription =
    "zeichnet das Diagramm der Spalten (Vorgabe: alle) der Roh- oder Mittelwerttabelle im "
    "Zeitraum als PNG- oder SVG-Datei (Vorgabe: 1200x700 Punkte)";
// Shown when plot lacks --table.
inline constexpr std::string_view kPlotTableMissing =
    "Die Option --table fehlt (raw oder averages).";

} // namespace msg

// The text with %1, %2, ... replaced by the arguments in order.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> args);

// The text of a numbered message, or nothing for a number the table does not hold.
std::optional<std::string_view> messageText(int number);

} // namespace velmo
