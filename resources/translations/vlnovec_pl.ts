<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="cs">
<context>
    <name>CommandLine</name>
    <message>
        <source>Vypíše tuto nápovědu a skončí.</source>
        <translation>Wyświetla tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Vypíše verzi a skončí.</source>
        <translation>Wyświetla wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>Použije jazyk KÓD (%1) místo jazyka prostředí.</source>
        <translation>Używa języka KOD (%1) zamiast języka środowiska.</translation>
    </message>
    <message>
        <source>KÓD</source>
        <extracomment>The value of --lang in the help, in capitals.</extracomment>
        <translation>KOD</translation>
    </message>
    <message>
        <source>Vlnovec, arkádová hra pro jednoho až šest hráčů u jedné klávesnice.</source>
        <translation>Vlnovec, gra zręcznościowa dla jednego do sześciu graczy przy jednej klawiaturze.</translation>
    </message>
    <message>
        <source>Použití: %1 [volby]</source>
        <translation>Użycie: %1 [opcje]</translation>
    </message>
    <message>
        <source>Hra přijímá i obecné volby Qt, například -platform a -style.</source>
        <translation>Gra przyjmuje też ogólne opcje Qt, takie jak -platform i -style.</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Vývojáři hry Vlnovec
Licence GPLv3+: GNU GPL verze 3 nebo novější &lt;https://gnu.org/licenses/gpl.html&gt;.
Toto je svobodný software: smíte jej měnit a šířit dál.
Není poskytována ŽÁDNÁ ZÁRUKA, nakolik to zákon dovoluje.</source>
        <translation>Copyright (C) 2026 Twórcy gry Vlnovec
Licencja GPLv3+: GNU GPL w wersji 3 lub nowszej &lt;https://gnu.org/licenses/gpl.html&gt;.
To jest wolne oprogramowanie: wolno je zmieniać i rozpowszechniać.
Nie ma ŻADNEJ GWARANCJI w zakresie dopuszczalnym przez prawo.</translation>
    </message>
    <message>
        <source>Více se dozvíte příkazem „%1 --help“.</source>
        <translation>Więcej informacji: „%1 --help”.</translation>
    </message>
    <message>
        <source>neznámý jazyk „%1“ (hra umí %2).</source>
        <translation>nieznany język „%1” (gra zna %2).</translation>
    </message>
    <message>
        <source>nečekaný argument „%1“.</source>
        <translation>nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>%1: Hra potřebuje grafické prostředí, ale žádný displej není k dispozici (není nastaveno DISPLAY ani WAYLAND_DISPLAY).
</source>
        <translation>%1: Gra wymaga środowiska graficznego, ale żaden ekran nie jest dostępny (nie ustawiono DISPLAY ani WAYLAND_DISPLAY).
</translation>
    </message>
    <message>
        <source>Spustí hru přes celou obrazovku (F11 přepíná mezi celou obrazovkou a oknem).</source>
        <translation>Uruchamia grę na pełnym ekranie (F11 przełącza między pełnym ekranem a oknem).</translation>
    </message>
    <message>
        <source>Založí síťovou hru na portu UDP PORT uvedeném za volbou (bez něj %1; 0 nechá systém vybrat volný port a vypíše ho).</source>
        <translation>Zakłada grę sieciową na porcie UDP PORT (bez niego %1; 0 pozwala systemowi wybrać wolny port i go wypisuje).</translation>
    </message>
    <message>
        <source>Připojí se k síťové hře na počítači HOST (port %1, není-li uveden).</source>
        <translation>Dołącza do gry sieciowej na komputerze HOST (port %1, jeśli nie podano innego).</translation>
    </message>
    <message>
        <source>HOST[:PORT]</source>
        <extracomment>The value of --join in the help: a computer&apos;s name or address and a port.</extracomment>
        <translation>HOST[:PORT]</translation>
    </message>
    <message>
        <source>„%1“ není port UDP (0 až 65535).</source>
        <translation>„%1” nie jest portem UDP (0 do 65535).</translation>
    </message>
    <message>
        <source>--host a --join nejdou použít spolu.</source>
        <translation>--host i --join nie mogą być użyte razem.</translation>
    </message>
    <message>
        <source>„%1“ není HOST ani HOST:PORT.</source>
        <translation>„%1” nie jest ani HOST, ani HOST:PORT.</translation>
    </message>
    <message>
        <source>%1: Hra potřebuje grafické prostředí, ale displej %2 neodpovídá.
</source>
        <translation>%1: Gra wymaga środowiska graficznego, ale ekran %2 nie odpowiada.
</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>VLEVO</source>
        <extracomment>Names of keys in the key fields: capitals, short enough for a field 76 pixels wide.</extracomment>
        <translation>LEWO</translation>
    </message>
    <message>
        <source>VPRAVO</source>
        <translation>PRAWO</translation>
    </message>
    <message>
        <source>NAHORU</source>
        <translation>GÓRA</translation>
    </message>
    <message>
        <source>DOLŮ</source>
        <translation>DÓŁ</translation>
    </message>
    <message>
        <source>CTRL</source>
        <translation>CTRL</translation>
    </message>
    <message>
        <source>SHIFT</source>
        <translation>SHIFT</translation>
    </message>
    <message>
        <source>CAPS</source>
        <translation>CAPS</translation>
    </message>
    <message>
        <source>INS</source>
        <translation>INS</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>DEL</translation>
    </message>
    <message>
        <source>HOME</source>
        <translation>HOME</translation>
    </message>
    <message>
        <source>END</source>
        <translation>END</translation>
    </message>
    <message>
        <source>PG UP</source>
        <translation>PG UP</translation>
    </message>
    <message>
        <source>PG DOWN</source>
        <translation>PG DOWN</translation>
    </message>
    <message>
        <source>SCROLL</source>
        <translation>SCROLL</translation>
    </message>
    <message>
        <source>POPUP</source>
        <translation>MENU</translation>
    </message>
    <message>
        <source>BACKSPACE</source>
        <translation>BACKSPACE</translation>
    </message>
    <message>
        <source>Hej, máš malý pole!;-)</source>
        <translation>Hej, masz za małą tablicę! ;-)</translation>
    </message>
</context>
<context>
    <name>MidiRenderer</name>
    <message>
        <source>hudba není k dispozici: %1</source>
        <translation>muzyka jest niedostępna: %1</translation>
    </message>
    <message>
        <source>syntezátor FluidSynth nelze spustit</source>
        <translation>nie można uruchomić syntezatora FluidSynth</translation>
    </message>
    <message>
        <source>soubor se zvuky nástrojů %1 nelze načíst</source>
        <translation>nie można wczytać brzmień instrumentów z pliku %1</translation>
    </message>
    <message>
        <source>hudbu MIDI nelze načíst</source>
        <translation>nie można wczytać muzyki MIDI</translation>
    </message>
    <message>
        <source>syntezátor FluidSynth selhal</source>
        <translation>syntezator FluidSynth zawiódł</translation>
    </message>
</context>
<context>
    <name>MusicPlayer</name>
    <message>
        <source>chybí soubor se zvuky nástrojů %1 (balíček timgm6mb-soundfont)</source>
        <translation>brak pliku z brzmieniami instrumentów %1 (pakiet timgm6mb-soundfont)</translation>
    </message>
    <message>
        <source>soubor %1 nemá formát SoundFont</source>
        <translation>plik %1 nie jest w formacie SoundFont</translation>
    </message>
    <message>
        <source>zvukové zařízení není otevřené</source>
        <translation>urządzenie dźwiękowe nie jest otwarte</translation>
    </message>
    <message>
        <source>data hudby nejsou ve formátu MIDI</source>
        <translation>dane muzyki nie są w formacie MIDI</translation>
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
        <translation>Nie udało się zapisać graczy do pliku „%1”: %2. Gracze zapisani w nim wcześniej pozostają bez zmian.</translation>
    </message>
</context>
<context>
    <name>SaveReason</name>
    <message>
        <source>na jeho místě není obyčejný soubor</source>
        <translation>w jego miejscu nie ma zwykłego pliku</translation>
    </message>
    <message>
        <source>soubor má zamčený jiný program</source>
        <translation>plik jest zablokowany przez inny program</translation>
    </message>
    <message>
        <source>soubor se nepodařilo zapsat celý</source>
        <translation>nie udało się zapisać całego pliku</translation>
    </message>
    <message>
        <source>na disku není dost místa</source>
        <translation>brak miejsca na dysku</translation>
    </message>
    <message>
        <source>je vyčerpána disková kvóta</source>
        <translation>wyczerpano przydział miejsca na dysku</translation>
    </message>
    <message>
        <source>soubor by byl větší, než systém dovolí</source>
        <translation>plik byłby większy, niż pozwala system</translation>
    </message>
    <message>
        <source>chybí oprávnění k zápisu</source>
        <translation>brak uprawnień do zapisu</translation>
    </message>
    <message>
        <source>systém souborů je jen pro čtení</source>
        <translation>system plików jest tylko do odczytu</translation>
    </message>
</context>
<context>
    <name>TGameSounds</name>
    <message>
        <source>Hudba není k dispozici, hra poběží bez ní.</source>
        <translation>Muzyka jest niedostępna, gra będzie działać bez niej.</translation>
    </message>
    <message>
        <source>Zvuk nárazu není k dispozici, hra poběží bez něj.</source>
        <translation>Dźwięk zderzenia jest niedostępny, gra będzie działać bez niego.</translation>
    </message>
    <message>
        <source>Zvukové zařízení nelze otevřít, hudba ani zvuk nárazu nejsou k dispozici. Hra poběží bez zvuku.
Důvod: %1</source>
        <translation>Nie można otworzyć urządzenia dźwiękowego, nie ma muzyki ani dźwięku zderzenia. Gra będzie działać bez dźwięku.
Powód: %1</translation>
    </message>
    <message>
        <source>Důvod: %1</source>
        <translation>Powód: %1</translation>
    </message>
    <message>
        <source>chybí v programu (jeho sestavení je poškozené)</source>
        <translation>brak w programie (jego kompilacja jest uszkodzona)</translation>
    </message>
</context>
<context>
    <name>vlnovec::NetPlay</name>
    <message>
        <source>Hostitel, port %1, hosté: %2</source>
        <translation>Gospodarz, port %1, goście: %2</translation>
    </message>
    <message>
        <source>Připojuji se k %1…</source>
        <translation>Łączenie z %1…</translation>
    </message>
    <message>
        <source>Host u %1</source>
        <translation>Gość u %1</translation>
    </message>
    <message>
        <source>Port %1 nelze otevřít; nepoužívá ho jiný program?</source>
        <translation>Nie można otworzyć portu %1. Czy używa go inny program?</translation>
    </message>
    <message>
        <source>Vlnovec na %1</source>
        <translation>Vlnovec na %1</translation>
    </message>
    <message>
        <source>Zapněte nejprve aspoň jednoho hráče (Člověk nebo Komp).</source>
        <translation>Najpierw włącz co najmniej jednego gracza (Gracz lub CPU).</translation>
    </message>
    <message>
        <source>Síťová hra</source>
        <translation>Gra sieciowa</translation>
    </message>
    <message>
        <source>Hostitel</source>
        <translation>Gospodarz</translation>
    </message>
    <message>
        <source>Host %1</source>
        <translation>Gość %1</translation>
    </message>
    <message>
        <source>Jen místní síť</source>
        <translation>Tylko sieć lokalna</translation>
    </message>
    <message>
        <source>Hra je dostupná jen v místní síti.</source>
        <translation>Gra jest dostępna tylko w sieci lokalnej.</translation>
    </message>
    <message>
        <source>Ptám se routeru…</source>
        <translation>Pytam router…</translation>
    </message>
    <message>
        <source>Žádám router o otevření portu…</source>
        <translation>Proszę router o otwarcie portu…</translation>
    </message>
    <message>
        <source>Přátelé z internetu: %1:%2</source>
        <translation>Znajomi z internetu: %1:%2</translation>
    </message>
    <message>
        <source>Router port neotevřel</source>
        <translation>Router nie otworzył portu</translation>
    </message>
    <message>
        <source>Router port neotevřel: %1</source>
        <translation>Router nie otworzył portu: %1</translation>
    </message>
    <message>
        <source>Router port neotevřel: sám je za další sítí (adresa %1), z internetu se nikdo nepřipojí.</source>
        <translation>Router nie otworzył portu: sam jest za kolejną siecią (adres %1), z internetu nikt się nie połączy.</translation>
    </message>
    <message>
        <source>Žádný router neodpověděl: hra je dostupná jen v místní síti.</source>
        <translation>Żaden router nie odpowiedział: gra jest dostępna tylko w sieci lokalnej.</translation>
    </message>
</context>
<context>
    <name>vlnovec::TfrmInfo</name>
    <message>
        <source>Informace o hře Vlnovec</source>
        <translation>O grze Vlnovec</translation>
    </message>
    <message>
        <source>Zavřít okno a přestat větrat</source>
        <extracomment>A joke: &quot;close the window and stop airing the room&quot;.</extracomment>
        <translation>Zamknij okno, bo wieje!</translation>
    </message>
    <message>
        <source>Informace:</source>
        <translation>Informacje:</translation>
    </message>
    <message>
        <source>Vlnovec je hra pro jednoho až šest hráčů u jedné klávesnice. Každý řídí svého červa, který se sám plazí vpřed a nechává za sebou stopu; zatáčí se jen doleva a doprava, každý hráč svými dvěma klávesami. Kdo narazí do zdi, do jakékoli stopy (i do své) nebo do hlavy jiného červa, vypadává. Čím později hráč vypadne, tím víc bodů získá, a kdo vydrží poslední, dostane nejvíc. Hra během kola zrychluje.
V menu zvolte, koho řídí člověk a koho počítač. Klávesu nastavíte tak, že klepnete do jejího políčka a stisknete ji. Klávesou Esc hru pozastavíte a můžete kolo ukončit. Vyhrává, kdo má po posledním kole nejvíc bodů.</source>
        <translation>Vlnovec to gra dla jednego do sześciu graczy przy jednej klawiaturze. Każdy steruje robakiem, który sam pełznie naprzód i zostawia ślad; skręca tylko w lewo i w prawo, dwoma własnymi klawiszami. Kto uderzy w ścianę, w ślad (także swój) albo w głowę innego robaka, odpada. Im później odpadniesz, tym więcej punktów, a ostatni dostaje najwięcej. Z czasem runda przyspiesza.
W menu wybierz, kim steruje człowiek, a kim komputer. Klawisz ustawisz, klikając jego pole i naciskając go. Esc wstrzymuje grę i pozwala zakończyć rundę. Wygrywa ten, kto na końcu ma najwięcej punktów.</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Autorzy:</translation>
    </message>
    <message>
        <source>Vývojáři hry Vlnovec</source>
        <translation>Twórcy gry Vlnovec</translation>
    </message>
    <message>
        <source>Poděkování:</source>
        <translation>Podziękowania:</translation>
    </message>
    <message>
        <source>Děkujeme všem, kdo hru trpělivě zkoušeli. Hra stojí na svobodném softwaru: Qt, SDL a SDL_mixer, FluidSynth a zvukové bance TimGM6mb.</source>
        <translation>Dziękujemy wszystkim, którzy cierpliwie testowali grę. Gra opiera się na wolnym oprogramowaniu: Qt, SDL i SDL_mixer, FluidSynth oraz banku brzmień TimGM6mb.</translation>
    </message>
</context>
<context>
    <name>vlnovec::TfrmMain</name>
    <message>
        <source>Hra pozastavena</source>
        <translation>Gra wstrzymana</translation>
    </message>
    <message>
        <source>Přerušit hru?</source>
        <translation>Przerwać grę?</translation>
    </message>
    <message>
        <source>Síťová hra</source>
        <translation>Gra sieciowa</translation>
    </message>
    <message>
        <source>Opustit síťovou hru?</source>
        <translation>Opuścić grę sieciową?</translation>
    </message>
</context>
<context>
    <name>vlnovec::TfrmMenu</name>
    <message>
        <source>Zadejte jméno hráče</source>
        <translation>Wpisz imię gracza</translation>
    </message>
    <message>
        <source>[ ]</source>
        <extracomment>The three player types: off, a person at the keyboard, the computer.</extracomment>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Člověk</source>
        <translation>Gracz</translation>
    </message>
    <message>
        <source>Komp</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Zadejte klávesu pro pohyb vlevo</source>
        <translation>Kliknij i naciśnij klawisz skrętu w lewo</translation>
    </message>
    <message>
        <source>Zadejte klávesu pro pohyb vpravo</source>
        <translation>Kliknij i naciśnij klawisz skrętu w prawo</translation>
    </message>
    <message>
        <source>Nová hra</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Konec hry</source>
        <translation>Koniec gry</translation>
    </message>
    <message>
        <source>Počet kol</source>
        <translation>Liczba rund</translation>
    </message>
    <message>
        <source>Hudba a pazvuky</source>
        <translation>Muzyka i dźwięki</translation>
    </message>
    <message>
        <source>Rychlost</source>
        <translation>Szybkość</translation>
    </message>
    <message>
        <source>více informací...</source>
        <translation>więcej informacji...</translation>
    </message>
    <message>
        <source>Žádní hráči nejsou vybráni</source>
        <translation>Nie wybrano żadnych graczy</translation>
    </message>
    <message>
        <source>Myslím, že hra bez hráčů by byla poněkud jednotvárná ;-)
Zkuste nejprve některé hráče zapnout (buď do polohy Člověk nebo Komp) a až pak spustit hru :-)</source>
        <translation>Myślę, że gra bez graczy byłaby nieco monotonna ;-)
Najpierw włącz kilku graczy (na Gracz albo CPU), a dopiero potem uruchom grę :-)</translation>
    </message>
    <message>
        <source>Byl vybrán pouze jeden hráč</source>
        <translation>Wybrano tylko jednego gracza</translation>
    </message>
    <message>
        <source>Myslím, že hra s jedním hráčem bude poněkud jednotvárná ;-)
Skutečně to chcete? :-)</source>
        <translation>Myślę, że gra z jednym graczem będzie nieco monotonna ;-)
Na pewno tego chcesz? :-)</translation>
    </message>
    <message>
        <source>Síťová hra…</source>
        <translation>Gra sieciowa…</translation>
    </message>
    <message>
        <source>SÍŤ</source>
        <translation>SIEĆ</translation>
    </message>
    <message>
        <source>Hráč na jiném počítači</source>
        <translation>Gracz na innym komputerze</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Pomalé spojení: odezva přes %1 ms</source>
        <translation>Wolne połączenie: czas odpowiedzi ponad %1 ms</translation>
    </message>
    <message>
        <source>Hráč na jiném počítači: %1</source>
        <translation>Gracz na innym komputerze: %1</translation>
    </message>
</context>
<context>
    <name>vlnovec::TfrmStats</name>
    <message>
        <source>Statistika</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Pokračovat</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Zpět do menu</source>
        <translation>Powrót do menu</translation>
    </message>
    <message>
        <source>KONEC HRY</source>
        <translation>KONIEC GRY</translation>
    </message>
    <message>
        <source>Výsledky po %1. kole z %2</source>
        <translation>Wyniki po %1. rundzie z %2</translation>
    </message>
    <message>
        <source>Výsledky po %1. kole z %2 (KONEC HRY)</source>
        <translation>Wyniki %1. rundy z %2 (KONIEC GRY)</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>A place in the standings: 1., 2., 3., ...</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Skutečně chcete zrušit hru a vrátit se do hlavního menu?</source>
        <translation>Czy na pewno chcesz przerwać grę i wrócić do menu głównego?</translation>
    </message>
    <message>
        <source>Skutečně chcete zavřít výsledkové okno?</source>
        <translation>Czy na pewno chcesz zamknąć okno wyników?</translation>
    </message>
    <message>
        <source>Další kolo spustí hostitel.</source>
        <translation>Następną rundę rozpocznie gospodarz.</translation>
    </message>
</context>
<context>
    <name>vlnovec::net::GuestSession</name>
    <message>
        <source>Hostitele %1 se nepodařilo zastihnout.</source>
        <translation>Nie udało się połączyć z gospodarzem %1.</translation>
    </message>
    <message>
        <source>Síťová hra umí jen adresy IPv4.</source>
        <translation>Gra sieciowa obsługuje tylko adresy IPv4.</translation>
    </message>
    <message>
        <source>Adresu %1 se nepodařilo najít.</source>
        <translation>Nie znaleziono adresu %1.</translation>
    </message>
    <message>
        <source>Hostitel hraje Vlnovec %1, tento počítač verzi %2. Po síti spolu hrají jen stejné verze.</source>
        <translation>Gospodarz ma Vlnovec %1, ten komputer wersję %2. Przez sieć grają ze sobą tylko te same wersje.</translation>
    </message>
    <message>
        <source>Od hostitele přišla poškozená zpráva, spojení je ukončeno.</source>
        <translation>Od gospodarza przyszła uszkodzona wiadomość, połączenie zostało zakończone.</translation>
    </message>
    <message>
        <source>Hra je chráněna heslem. Zadejte ho v okně Síťová hra.</source>
        <translation>Gra jest chroniona hasłem. Wpisz je w oknie Gra sieciowa.</translation>
    </message>
    <message>
        <source>Heslo nesouhlasí.</source>
        <translation>Hasło się nie zgadza.</translation>
    </message>
    <message>
        <source>Ve hře už není místo pro všechny vaše hráče (volná místa: %1, vašich hráčů: %2).</source>
        <translation>W grze nie ma już miejsca dla wszystkich twoich graczy (wolne miejsca: %1, twoich graczy: %2).</translation>
    </message>
    <message>
        <source>Hostitel právě hraje. Připojte se, až bude zpět v nabídce.</source>
        <translation>Gospodarz właśnie gra. Dołącz, gdy wróci do menu.</translation>
    </message>
    <message>
        <source>Hostitel ukončil síťovou hru.</source>
        <translation>Gospodarz zakończył grę sieciową.</translation>
    </message>
    <message>
        <source>Hostitel ukončil spojení: nerozuměl zprávě z tohoto počítače.</source>
        <translation>Gospodarz zakończył połączenie: nie zrozumiał wiadomości z tego komputera.</translation>
    </message>
    <message>
        <source>Spojení s hostitelem se přerušilo.</source>
        <translation>Połączenie z gospodarzem zostało przerwane.</translation>
    </message>
    <message>
        <source>Adresu počítače %1 se nepodařilo zjistit: jmenný server neodpověděl do %2 s.</source>
        <translation>Nie udało się ustalić adresu komputera %1: serwer nazw nie odpowiedział w ciągu %2 s.</translation>
    </message>
    <message>
        <source>Počítač %1 byl nalezen, ale jen s adresou IPv6, a tu síťová hra nepoužívá.</source>
        <translation>Komputer %1 został znaleziony, ale tylko z adresem IPv6, którego gra sieciowa nie używa.</translation>
    </message>
    <message>
        <source>Hostitel %1 neodpověděl: nejspíš nemá otevřený port (router nebo firewall).</source>
        <translation>Gospodarz %1 nie odpowiedział: najpewniej nie ma otwartego portu (router lub zapora).</translation>
    </message>
    <message>
        <source>Hostitel %1 odpověděl, ale připojení se nepodařilo dokončit: spojení ztrácí příliš mnoho dat.</source>
        <translation>Gospodarz %1 odpowiedział, ale nie udało się dokończyć dołączania: połączenie gubi zbyt wiele danych.</translation>
    </message>
</context>
<context>
    <name>vlnovec::net::NetDialog</name>
    <message>
        <source>Síťová hra</source>
        <translation>Gra sieciowa</translation>
    </message>
    <message>
        <source>Hostovat hru na tomto počítači</source>
        <translation>Załóż grę na tym komputerze</translation>
    </message>
    <message>
        <source>Port UDP:</source>
        <translation>Port UDP:</translation>
    </message>
    <message>
        <source>nepovinné</source>
        <translation>opcjonalne</translation>
    </message>
    <message>
        <source>Heslo:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Hostovat</source>
        <translation>Załóż</translation>
    </message>
    <message>
        <source>Připojit se ke hře</source>
        <translation>Dołącz do gry</translation>
    </message>
    <message>
        <source>např. 192.168.1.5 nebo pocitac.local:%1</source>
        <translation>np. 192.168.1.5 lub komputer.local:%1</translation>
    </message>
    <message>
        <source>Adresa:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>jen když ho hostitel chce</source>
        <translation>tylko gdy gospodarz go wymaga</translation>
    </message>
    <message>
        <source>Hry v místní síti:</source>
        <translation>Gry w sieci lokalnej:</translation>
    </message>
    <message>
        <source>Připojit</source>
        <translation>Dołącz</translation>
    </message>
    <message>
        <source>Ukončit síťovou hru</source>
        <translation>Zakończ grę sieciową</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Zadejte adresu hostitele, případně s portem za dvojtečkou.</source>
        <translation>Wpisz adres gospodarza, w razie potrzeby z portem po dwukropku.</translation>
    </message>
    <message>
        <source>Hry v místní síti se hledat nedají: na tomto počítači neběží služba Avahi.</source>
        <translation>Nie można szukać gier w sieci lokalnej: na tym komputerze nie działa usługa Avahi.</translation>
    </message>
    <message>
        <source>Zatím se žádná hra nenašla.</source>
        <translation>Nie znaleziono jeszcze żadnej gry.</translation>
    </message>
    <message>
        <source>Požádat router o otevření portu pro internet</source>
        <translation>Poproś router o otwarcie portu dla internetu</translation>
    </message>
</context>
</TS>
