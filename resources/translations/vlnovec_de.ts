<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="cs">
<context>
    <name>CommandLine</name>
    <message>
        <source>Vypíše tuto nápovědu a skončí.</source>
        <translation>Zeigt diese Hilfe an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Vypíše verzi a skončí.</source>
        <translation>Zeigt die Version an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Použije jazyk KÓD (%1) místo jazyka prostředí.</source>
        <translation>Verwendet die Sprache CODE (%1) statt der Sprache der Arbeitsumgebung.</translation>
    </message>
    <message>
        <source>KÓD</source>
        <extracomment>The value of --lang in the help, in capitals.</extracomment>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Vlnovec, arkádová hra pro jednoho až šest hráčů u jedné klávesnice.</source>
        <translation>Vlnovec, ein Arcade-Spiel für einen bis sechs Spieler an einer Tastatur.</translation>
    </message>
    <message>
        <source>Použití: %1 [volby]</source>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>Hra přijímá i obecné volby Qt, například -platform a -style.</source>
        <translation>Die allgemeinen Optionen von Qt wie -platform und -style gelten ebenfalls.</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Vývojáři hry Vlnovec
Licence GPLv3+: GNU GPL verze 3 nebo novější &lt;https://gnu.org/licenses/gpl.html&gt;.
Toto je svobodný software: smíte jej měnit a šířit dál.
Není poskytována ŽÁDNÁ ZÁRUKA, nakolik to zákon dovoluje.</source>
        <translation>Copyright (C) 2026 Die Entwickler von Vlnovec
Lizenz GPLv3+: GNU GPL Version 3 oder neuer &lt;https://gnu.org/licenses/gpl.html&gt;.
Dies ist freie Software: Sie dürfen sie ändern und weitergeben.
Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.</translation>
    </message>
    <message>
        <source>Více se dozvíte příkazem „%1 --help“.</source>
        <translation>Mehr erfahren Sie mit „%1 --help“.</translation>
    </message>
    <message>
        <source>neznámý jazyk „%1“ (hra umí %2).</source>
        <translation>unbekannte Sprache „%1“ (das Spiel spricht %2).</translation>
    </message>
    <message>
        <source>nečekaný argument „%1“.</source>
        <translation>unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>%1: Hra potřebuje grafické prostředí, ale žádný displej není k dispozici (není nastaveno DISPLAY ani WAYLAND_DISPLAY).
</source>
        <translation>%1: Das Spiel braucht eine grafische Oberfläche, aber es ist kein Display verfügbar (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).
</translation>
    </message>
    <message>
        <source>Spustí hru přes celou obrazovku (F11 přepíná mezi celou obrazovkou a oknem).</source>
        <translation>Startet im Vollbild (F11 wechselt zwischen Vollbild und Fenster).</translation>
    </message>
    <message>
        <source>Založí síťovou hru na portu UDP PORT uvedeném za volbou (bez něj %1; 0 nechá systém vybrat volný port a vypíše ho).</source>
        <translation>Eröffnet ein Netzwerkspiel auf UDP-Port PORT (ohne Angabe %1; 0 lässt das System einen freien Port wählen und gibt ihn aus).</translation>
    </message>
    <message>
        <source>Připojí se k síťové hře na počítači HOST (port %1, není-li uveden).</source>
        <translation>Tritt dem Netzwerkspiel auf Rechner HOST bei (Port %1, wenn keiner angegeben ist).</translation>
    </message>
    <message>
        <source>HOST[:PORT]</source>
        <extracomment>The value of --join in the help: a computer&apos;s name or address and a port.</extracomment>
        <translation>HOST[:PORT]</translation>
    </message>
    <message>
        <source>„%1“ není port UDP (0 až 65535).</source>
        <translation>„%1“ ist kein UDP-Port (0 bis 65535).</translation>
    </message>
    <message>
        <source>--host a --join nejdou použít spolu.</source>
        <translation>--host und --join gehen nicht zusammen.</translation>
    </message>
    <message>
        <source>„%1“ není HOST ani HOST:PORT.</source>
        <translation>„%1“ ist weder HOST noch HOST:PORT.</translation>
    </message>
    <message>
        <source>%1: Hra potřebuje grafické prostředí, ale displej %2 neodpovídá.
</source>
        <translation>%1: Das Spiel braucht eine grafische Oberfläche, aber das Display %2 antwortet nicht.
</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>VLEVO</source>
        <extracomment>Names of keys in the key fields: capitals, short enough for a field 76 pixels wide.</extracomment>
        <translation>LINKS</translation>
    </message>
    <message>
        <source>VPRAVO</source>
        <translation>RECHTS</translation>
    </message>
    <message>
        <source>NAHORU</source>
        <translation>OBEN</translation>
    </message>
    <message>
        <source>DOLŮ</source>
        <translation>UNTEN</translation>
    </message>
    <message>
        <source>CTRL</source>
        <translation>STRG</translation>
    </message>
    <message>
        <source>SHIFT</source>
        <translation>UMSCHALT</translation>
    </message>
    <message>
        <source>CAPS</source>
        <translation>FESTSTELL</translation>
    </message>
    <message>
        <source>INS</source>
        <translation>EINFG</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>ENTF</translation>
    </message>
    <message>
        <source>HOME</source>
        <translation>POS1</translation>
    </message>
    <message>
        <source>END</source>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>PG UP</source>
        <translation>BILD AUF</translation>
    </message>
    <message>
        <source>PG DOWN</source>
        <translation>BILD AB</translation>
    </message>
    <message>
        <source>SCROLL</source>
        <translation>ROLLEN</translation>
    </message>
    <message>
        <source>POPUP</source>
        <translation>MENÜ</translation>
    </message>
    <message>
        <source>BACKSPACE</source>
        <translation>RÜCKTASTE</translation>
    </message>
    <message>
        <source>Hej, máš malý pole!;-)</source>
        <translation>He, dein Feld ist zu klein! ;-)</translation>
    </message>
</context>
<context>
    <name>MidiRenderer</name>
    <message>
        <source>hudba není k dispozici: %1</source>
        <translation>keine Musik: %1</translation>
    </message>
    <message>
        <source>syntezátor FluidSynth nelze spustit</source>
        <translation>der Synthesizer FluidSynth lässt sich nicht starten</translation>
    </message>
    <message>
        <source>soubor se zvuky nástrojů %1 nelze načíst</source>
        <translation>die Instrumentenklänge aus %1 lassen sich nicht laden</translation>
    </message>
    <message>
        <source>hudbu MIDI nelze načíst</source>
        <translation>die MIDI-Musik lässt sich nicht laden</translation>
    </message>
    <message>
        <source>syntezátor FluidSynth selhal</source>
        <translation>der Synthesizer FluidSynth ist ausgefallen</translation>
    </message>
</context>
<context>
    <name>MusicPlayer</name>
    <message>
        <source>chybí soubor se zvuky nástrojů %1 (balíček timgm6mb-soundfont)</source>
        <translation>die Datei mit den Instrumentenklängen %1 fehlt (Paket timgm6mb-soundfont)</translation>
    </message>
    <message>
        <source>soubor %1 nemá formát SoundFont</source>
        <translation>die Datei %1 ist keine SoundFont-Datei</translation>
    </message>
    <message>
        <source>zvukové zařízení není otevřené</source>
        <translation>das Audiogerät ist nicht geöffnet</translation>
    </message>
    <message>
        <source>data hudby nejsou ve formátu MIDI</source>
        <translation>die Musikdaten sind keine MIDI-Datei</translation>
    </message>
</context>
<context>
    <name>PadCodes</name>
    <message>
        <source>PAD%1 %2</source>
        <extracomment>A pad&apos;s input in a key field: the pad&apos;s number, then its input (&quot;◄&quot;, &quot;LB&quot;, &quot;A&quot;).</extracomment>
        <translation>PAD%1 %2</translation>
    </message>
</context>
<context>
    <name>SaveFailureReport</name>
    <message>
        <source>Nastavení hráčů se nepodařilo uložit do souboru „%1“: %2. Hráči uložení v něm dříve zůstávají beze změny.</source>
        <translation>Die Spieler ließen sich nicht in „%1“ speichern: %2. Die dort zuvor gespeicherten Spieler bleiben unverändert.</translation>
    </message>
</context>
<context>
    <name>SaveReason</name>
    <message>
        <source>na jeho místě není obyčejný soubor</source>
        <translation>dort steht keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>soubor má zamčený jiný program</source>
        <translation>ein anderes Programm hat die Datei gesperrt</translation>
    </message>
    <message>
        <source>soubor se nepodařilo zapsat celý</source>
        <translation>die Datei ließ sich nicht vollständig schreiben</translation>
    </message>
    <message>
        <source>na disku není dost místa</source>
        <translation>auf dem Datenträger ist nicht genug Platz</translation>
    </message>
    <message>
        <source>je vyčerpána disková kvóta</source>
        <translation>das Speicherkontingent ist erschöpft</translation>
    </message>
    <message>
        <source>soubor by byl větší, než systém dovolí</source>
        <translation>die Datei wäre größer, als das System erlaubt</translation>
    </message>
    <message>
        <source>chybí oprávnění k zápisu</source>
        <translation>es fehlt die Schreibberechtigung</translation>
    </message>
    <message>
        <source>systém souborů je jen pro čtení</source>
        <translation>das Dateisystem ist schreibgeschützt</translation>
    </message>
</context>
<context>
    <name>TGameSounds</name>
    <message>
        <source>Hudba není k dispozici, hra poběží bez ní.</source>
        <translation>Die Musik ist nicht verfügbar, das Spiel läuft ohne sie.</translation>
    </message>
    <message>
        <source>Zvuk nárazu není k dispozici, hra poběží bez něj.</source>
        <translation>Der Aufprallton ist nicht verfügbar, das Spiel läuft ohne ihn.</translation>
    </message>
    <message>
        <source>Zvukové zařízení nelze otevřít, hudba ani zvuk nárazu nejsou k dispozici. Hra poběží bez zvuku.
Důvod: %1</source>
        <translation>Das Audiogerät lässt sich nicht öffnen, weder Musik noch Aufprallton sind verfügbar. Das Spiel läuft ohne Ton.
Grund: %1</translation>
    </message>
    <message>
        <source>Důvod: %1</source>
        <translation>Grund: %1</translation>
    </message>
    <message>
        <source>chybí v programu (jeho sestavení je poškozené)</source>
        <translation>fehlt im Programm (sein Build ist fehlerhaft)</translation>
    </message>
</context>
<context>
    <name>vlnovec::NetPlay</name>
    <message>
        <source>Hostitel, port %1, hosté: %2</source>
        <translation>Gastgeber, Port %1, Gäste: %2</translation>
    </message>
    <message>
        <source>Připojuji se k %1…</source>
        <translation>Verbinde mit %1…</translation>
    </message>
    <message>
        <source>Host u %1</source>
        <translation>Gast bei %1</translation>
    </message>
    <message>
        <source>Port %1 nelze otevřít; nepoužívá ho jiný program?</source>
        <translation>Port %1 lässt sich nicht öffnen. Benutzt ihn ein anderes Programm?</translation>
    </message>
    <message>
        <source>Vlnovec na %1</source>
        <translation>Vlnovec auf %1</translation>
    </message>
    <message>
        <source>Zapněte nejprve aspoň jednoho hráče (Člověk nebo Komp).</source>
        <translation>Schalten Sie zuerst mindestens einen Spieler ein (Spieler oder CPU).</translation>
    </message>
    <message>
        <source>Síťová hra</source>
        <translation>Netzwerkspiel</translation>
    </message>
    <message>
        <source>Hostitel</source>
        <translation>Gastgeber</translation>
    </message>
    <message>
        <source>Host %1</source>
        <translation>Gast %1</translation>
    </message>
    <message>
        <source>Jen místní síť</source>
        <translation>Nur lokales Netz</translation>
    </message>
    <message>
        <source>Hra je dostupná jen v místní síti.</source>
        <translation>Das Spiel ist nur im lokalen Netz erreichbar.</translation>
    </message>
    <message>
        <source>Ptám se routeru…</source>
        <translation>Frage den Router…</translation>
    </message>
    <message>
        <source>Žádám router o otevření portu…</source>
        <translation>Bitte den Router, den Port zu öffnen…</translation>
    </message>
    <message>
        <source>Přátelé z internetu: %1:%2</source>
        <translation>Freunde im Internet: %1:%2</translation>
    </message>
    <message>
        <source>Router port neotevřel</source>
        <translation>Der Router öffnete den Port nicht</translation>
    </message>
    <message>
        <source>Router port neotevřel: %1</source>
        <translation>Der Router öffnete den Port nicht: %1</translation>
    </message>
    <message>
        <source>Router port neotevřel: sám je za další sítí (adresa %1), z internetu se nikdo nepřipojí.</source>
        <translation>Der Router öffnete den Port nicht: er steht selbst hinter einem weiteren Netz (Adresse %1), aus dem Internet kann niemand beitreten.</translation>
    </message>
    <message>
        <source>Žádný router neodpověděl: hra je dostupná jen v místní síti.</source>
        <translation>Kein Router antwortete: das Spiel ist nur im lokalen Netz erreichbar.</translation>
    </message>
</context>
<context>
    <name>vlnovec::TfrmInfo</name>
    <message>
        <source>Informace o hře Vlnovec</source>
        <translation>Über Vlnovec</translation>
    </message>
    <message>
        <source>Zavřít okno a přestat větrat</source>
        <extracomment>A joke: &quot;close the window and stop airing the room&quot;.</extracomment>
        <translation>Fenster zu, es zieht!</translation>
    </message>
    <message>
        <source>Informace:</source>
        <translation>Über das Spiel:</translation>
    </message>
    <message>
        <source>Vlnovec je hra pro jednoho až šest hráčů u jedné klávesnice. Každý řídí svého červa, který se sám plazí vpřed a nechává za sebou stopu; zatáčí se jen doleva a doprava, každý hráč svými dvěma klávesami. Kdo narazí do zdi, do jakékoli stopy (i do své) nebo do hlavy jiného červa, vypadává. Čím později hráč vypadne, tím víc bodů získá, a kdo vydrží poslední, dostane nejvíc. Hra během kola zrychluje.
V menu zvolte, koho řídí člověk a koho počítač. Klávesu nastavíte tak, že klepnete do jejího políčka a stisknete ji. Klávesou Esc hru pozastavíte a můžete kolo ukončit. Vyhrává, kdo má po posledním kole nejvíc bodů.</source>
        <translation>Vlnovec ist ein Spiel für einen bis sechs Spieler an einer Tastatur. Jeder steuert einen Wurm, der von selbst kriecht und eine Spur zieht; er biegt nur links oder rechts ab, mit zwei eigenen Tasten. Wer an die Wand, eine Spur (auch die eigene) oder den Kopf eines anderen Wurms stößt, ist raus. Je später man ausscheidet, desto mehr Punkte gibt es. Jede Runde wird mit der Zeit schneller.
Im Menü legen Sie fest, wen ein Mensch und wen der Computer steuert. Für eine Taste klicken Sie in ihr Feld und drücken sie. Esc hält an und beendet auf Wunsch die Runde. Es gewinnt, wer am Ende vorn liegt.</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>Vývojáři hry Vlnovec</source>
        <translation>Die Entwickler von Vlnovec</translation>
    </message>
    <message>
        <source>Poděkování:</source>
        <translation>Dank:</translation>
    </message>
    <message>
        <source>Děkujeme všem, kdo hru trpělivě zkoušeli. Hra stojí na svobodném softwaru: Qt, SDL a SDL_mixer, FluidSynth a zvukové bance TimGM6mb.</source>
        <translation>Danke an alle, die das Spiel geduldig ausprobiert haben. Es baut auf freier Software auf: Qt, SDL und SDL_mixer, FluidSynth und der Klangbank TimGM6mb.</translation>
    </message>
</context>
<context>
    <name>vlnovec::TfrmMain</name>
    <message>
        <source>Hra pozastavena</source>
        <translation>Spiel angehalten</translation>
    </message>
    <message>
        <source>Přerušit hru?</source>
        <translation>Runde abbrechen?</translation>
    </message>
    <message>
        <source>Síťová hra</source>
        <translation>Netzwerkspiel</translation>
    </message>
    <message>
        <source>Opustit síťovou hru?</source>
        <translation>Netzwerkspiel verlassen?</translation>
    </message>
</context>
<context>
    <name>vlnovec::TfrmMenu</name>
    <message>
        <source>Zadejte jméno hráče</source>
        <translation>Namen des Spielers eingeben</translation>
    </message>
    <message>
        <source>[ ]</source>
        <extracomment>The three player types: off, a person at the keyboard, the computer.</extracomment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Člověk</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Komp</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Zadejte klávesu pro pohyb vlevo</source>
        <translation>Klicken, dann die Taste zum Linksabbiegen drücken</translation>
    </message>
    <message>
        <source>Zadejte klávesu pro pohyb vpravo</source>
        <translation>Klicken, dann die Taste zum Rechtsabbiegen drücken</translation>
    </message>
    <message>
        <source>Nová hra</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Konec hry</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Počet kol</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Hudba a pazvuky</source>
        <translation>Musik und Klänge</translation>
    </message>
    <message>
        <source>Rychlost</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>více informací...</source>
        <translation>weitere Informationen...</translation>
    </message>
    <message>
        <source>Žádní hráči nejsou vybráni</source>
        <translation>Keine Spieler ausgewählt</translation>
    </message>
    <message>
        <source>Myslím, že hra bez hráčů by byla poněkud jednotvárná ;-)
Zkuste nejprve některé hráče zapnout (buď do polohy Člověk nebo Komp) a až pak spustit hru :-)</source>
        <translation>Ein Spiel ohne Spieler wäre wohl etwas eintönig ;-)
Schalten Sie zuerst einige Spieler ein (auf Spieler oder CPU) und starten Sie dann das Spiel :-)</translation>
    </message>
    <message>
        <source>Byl vybrán pouze jeden hráč</source>
        <translation>Nur ein Spieler ausgewählt</translation>
    </message>
    <message>
        <source>Myslím, že hra s jedním hráčem bude poněkud jednotvárná ;-)
Skutečně to chcete? :-)</source>
        <translation>Ein Spiel mit nur einem Spieler wird wohl etwas eintönig ;-)
Wollen Sie das wirklich? :-)</translation>
    </message>
    <message>
        <source>Síťová hra…</source>
        <translation>Netzwerkspiel…</translation>
    </message>
    <message>
        <source>SÍŤ</source>
        <translation>NETZ</translation>
    </message>
    <message>
        <source>Hráč na jiném počítači</source>
        <translation>Spieler an einem anderen Rechner</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Pomalé spojení: odezva přes %1 ms</source>
        <translation>Langsame Verbindung: Antwortzeit über %1 ms</translation>
    </message>
    <message>
        <source>Hráč na jiném počítači: %1</source>
        <translation>Spieler an einem anderen Rechner: %1</translation>
    </message>
</context>
<context>
    <name>vlnovec::TfrmStats</name>
    <message>
        <source>Statistika</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Pokračovat</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Zpět do menu</source>
        <translation>Zurück zum Menü</translation>
    </message>
    <message>
        <source>KONEC HRY</source>
        <translation>SPIELENDE</translation>
    </message>
    <message>
        <source>Výsledky po %1. kole z %2</source>
        <translation>Ergebnisse nach Runde %1 von %2</translation>
    </message>
    <message>
        <source>Výsledky po %1. kole z %2 (KONEC HRY)</source>
        <translation>Ergebnis der Runde %1 von %2 (ENDE)</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>A place in the standings: 1., 2., 3., ...</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Skutečně chcete zrušit hru a vrátit se do hlavního menu?</source>
        <translation>Wollen Sie das Spiel wirklich abbrechen und zum Hauptmenü zurückkehren?</translation>
    </message>
    <message>
        <source>Skutečně chcete zavřít výsledkové okno?</source>
        <translation>Wollen Sie das Ergebnisfenster wirklich schließen?</translation>
    </message>
    <message>
        <source>Další kolo spustí hostitel.</source>
        <translation>Die nächste Runde startet der Gastgeber.</translation>
    </message>
</context>
<context>
    <name>vlnovec::net::GuestSession</name>
    <message>
        <source>Hostitele %1 se nepodařilo zastihnout.</source>
        <translation>Der Gastgeber %1 ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>Síťová hra umí jen adresy IPv4.</source>
        <translation>Netzwerkspiele gehen nur über IPv4-Adressen.</translation>
    </message>
    <message>
        <source>Adresu %1 se nepodařilo najít.</source>
        <translation>Die Adresse %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Hostitel hraje Vlnovec %1, tento počítač verzi %2. Po síti spolu hrají jen stejné verze.</source>
        <translation>Der Gastgeber spielt Vlnovec %1, dieser Rechner Version %2. Über das Netz spielen nur gleiche Versionen miteinander.</translation>
    </message>
    <message>
        <source>Od hostitele přišla poškozená zpráva, spojení je ukončeno.</source>
        <translation>Vom Gastgeber kam eine beschädigte Nachricht; die Verbindung ist beendet.</translation>
    </message>
    <message>
        <source>Hra je chráněna heslem. Zadejte ho v okně Síťová hra.</source>
        <translation>Das Spiel ist durch ein Passwort geschützt. Geben Sie es im Fenster Netzwerkspiel ein.</translation>
    </message>
    <message>
        <source>Heslo nesouhlasí.</source>
        <translation>Falsches Passwort.</translation>
    </message>
    <message>
        <source>Ve hře už není místo pro všechny vaše hráče (volná místa: %1, vašich hráčů: %2).</source>
        <translation>Im Spiel ist kein Platz mehr für alle Ihre Spieler (freie Plätze: %1, Ihre Spieler: %2).</translation>
    </message>
    <message>
        <source>Hostitel právě hraje. Připojte se, až bude zpět v nabídce.</source>
        <translation>Der Gastgeber spielt gerade. Treten Sie bei, wenn er wieder im Menü ist.</translation>
    </message>
    <message>
        <source>Hostitel ukončil síťovou hru.</source>
        <translation>Der Gastgeber hat das Netzwerkspiel beendet.</translation>
    </message>
    <message>
        <source>Hostitel ukončil spojení: nerozuměl zprávě z tohoto počítače.</source>
        <translation>Der Gastgeber hat die Verbindung beendet: Er hat eine Nachricht dieses Rechners nicht verstanden.</translation>
    </message>
    <message>
        <source>Spojení s hostitelem se přerušilo.</source>
        <translation>Die Verbindung zum Gastgeber ist abgebrochen.</translation>
    </message>
    <message>
        <source>Adresu počítače %1 se nepodařilo zjistit: jmenný server neodpověděl do %2 s.</source>
        <translation>Die Adresse von %1 ließ sich nicht ermitteln: Der Namensserver hat nicht innerhalb von %2 s geantwortet.</translation>
    </message>
    <message>
        <source>Počítač %1 byl nalezen, ale jen s adresou IPv6, a tu síťová hra nepoužívá.</source>
        <translation>Der Rechner %1 wurde gefunden, aber nur mit einer IPv6-Adresse, und die nutzt das Netzwerkspiel nicht.</translation>
    </message>
    <message>
        <source>Hostitel %1 neodpověděl: nejspíš nemá otevřený port (router nebo firewall).</source>
        <translation>Der Gastgeber %1 antwortete nicht: wahrscheinlich ist sein Port nicht offen (Router oder Firewall).</translation>
    </message>
    <message>
        <source>Hostitel %1 odpověděl, ale připojení se nepodařilo dokončit: spojení ztrácí příliš mnoho dat.</source>
        <translation>Der Gastgeber %1 hat geantwortet, aber der Beitritt ließ sich nicht abschließen: Die Verbindung verliert zu viele Daten.</translation>
    </message>
</context>
<context>
    <name>vlnovec::net::NetDialog</name>
    <message>
        <source>Síťová hra</source>
        <translation>Netzwerkspiel</translation>
    </message>
    <message>
        <source>Hostovat hru na tomto počítači</source>
        <translation>Ein Spiel auf diesem Rechner eröffnen</translation>
    </message>
    <message>
        <source>Port UDP:</source>
        <translation>UDP-Port:</translation>
    </message>
    <message>
        <source>nepovinné</source>
        <translation>optional</translation>
    </message>
    <message>
        <source>Heslo:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Hostovat</source>
        <translation>Eröffnen</translation>
    </message>
    <message>
        <source>Připojit se ke hře</source>
        <translation>Einem Spiel beitreten</translation>
    </message>
    <message>
        <source>např. 192.168.1.5 nebo pocitac.local:%1</source>
        <translation>z. B. 192.168.1.5 oder rechner.local:%1</translation>
    </message>
    <message>
        <source>Adresa:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>jen když ho hostitel chce</source>
        <translation>nur wenn der Gastgeber eins verlangt</translation>
    </message>
    <message>
        <source>Hry v místní síti:</source>
        <translation>Spiele im lokalen Netz:</translation>
    </message>
    <message>
        <source>Připojit</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Ukončit síťovou hru</source>
        <translation>Netzwerkspiel beenden</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Zadejte adresu hostitele, případně s portem za dvojtečkou.</source>
        <translation>Geben Sie die Adresse des Gastgebers ein, bei Bedarf mit dem Port nach einem Doppelpunkt.</translation>
    </message>
    <message>
        <source>Hry v místní síti se hledat nedají: na tomto počítači neběží služba Avahi.</source>
        <translation>Spiele im lokalen Netz lassen sich nicht suchen: Auf diesem Rechner läuft der Avahi-Dienst nicht.</translation>
    </message>
    <message>
        <source>Zatím se žádná hra nenašla.</source>
        <translation>Noch kein Spiel gefunden.</translation>
    </message>
    <message>
        <source>Požádat router o otevření portu pro internet</source>
        <translation>Router bitten, den Port fürs Internet zu öffnen</translation>
    </message>
</context>
</TS>
