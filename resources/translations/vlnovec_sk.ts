<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="cs">
<context>
    <name>CommandLine</name>
    <message>
        <source>Vypíše tuto nápovědu a skončí.</source>
        <translation>Vypíše túto pomoc a skončí.</translation>
    </message>
    <message>
        <source>Vypíše verzi a skončí.</source>
        <translation>Vypíše verziu a skončí.</translation>
    </message>
    <message>
        <source>Použije jazyk KÓD (%1) místo jazyka prostředí.</source>
        <translation>Použije jazyk KÓD (%1) namiesto jazyka prostredia.</translation>
    </message>
    <message>
        <source>KÓD</source>
        <extracomment>The value of --lang in the help, in capitals.</extracomment>
        <translation>KÓD</translation>
    </message>
    <message>
        <source>Vlnovec, arkádová hra pro jednoho až šest hráčů u jedné klávesnice.</source>
        <translation>Vlnovec, arkádová hra pre jedného až šiestich hráčov pri jednej klávesnici.</translation>
    </message>
    <message>
        <source>Použití: %1 [volby]</source>
        <translation>Použitie: %1 [voľby]</translation>
    </message>
    <message>
        <source>Hra přijímá i obecné volby Qt, například -platform a -style.</source>
        <translation>Hra prijíma aj všeobecné voľby Qt, napríklad -platform a -style.</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Vývojáři hry Vlnovec
Licence GPLv3+: GNU GPL verze 3 nebo novější &lt;https://gnu.org/licenses/gpl.html&gt;.
Toto je svobodný software: smíte jej měnit a šířit dál.
Není poskytována ŽÁDNÁ ZÁRUKA, nakolik to zákon dovoluje.</source>
        <translation>Copyright (C) 2026 Vývojári hry Vlnovec
Licencia GPLv3+: GNU GPL verzie 3 alebo novšej &lt;https://gnu.org/licenses/gpl.html&gt;.
Toto je slobodný softvér: smiete ho meniť a šíriť ďalej.
Neposkytuje sa ŽIADNA ZÁRUKA, pokiaľ to zákon dovoľuje.</translation>
    </message>
    <message>
        <source>Více se dozvíte příkazem „%1 --help“.</source>
        <translation>Viac sa dozviete príkazom „%1 --help“.</translation>
    </message>
    <message>
        <source>neznámý jazyk „%1“ (hra umí %2).</source>
        <translation>neznámy jazyk „%1“ (hra vie %2).</translation>
    </message>
    <message>
        <source>nečekaný argument „%1“.</source>
        <translation>neočakávaný argument „%1“.</translation>
    </message>
    <message>
        <source>%1: Hra potřebuje grafické prostředí, ale žádný displej není k dispozici (není nastaveno DISPLAY ani WAYLAND_DISPLAY).
</source>
        <translation>%1: Hra potrebuje grafické prostredie, ale nie je k dispozícii žiadny displej (nie je nastavené DISPLAY ani WAYLAND_DISPLAY).
</translation>
    </message>
    <message>
        <source>Spustí hru přes celou obrazovku (F11 přepíná mezi celou obrazovkou a oknem).</source>
        <translation>Spustí hru na celú obrazovku (F11 prepína medzi celou obrazovkou a oknom).</translation>
    </message>
    <message>
        <source>Založí síťovou hru na portu UDP PORT uvedeném za volbou (bez něj %1; 0 nechá systém vybrat volný port a vypíše ho).</source>
        <translation>Založí sieťovú hru na porte UDP PORT uvedenom za voľbou (bez neho %1; 0 nechá systém vybrať voľný port a vypíše ho).</translation>
    </message>
    <message>
        <source>Připojí se k síťové hře na počítači HOST (port %1, není-li uveden).</source>
        <translation>Pripojí sa k sieťovej hre na počítači HOST (port %1, ak nie je uvedený).</translation>
    </message>
    <message>
        <source>HOST[:PORT]</source>
        <extracomment>The value of --join in the help: a computer&apos;s name or address and a port.</extracomment>
        <translation>HOST[:PORT]</translation>
    </message>
    <message>
        <source>„%1“ není port UDP (0 až 65535).</source>
        <translation>„%1“ nie je port UDP (0 až 65535).</translation>
    </message>
    <message>
        <source>--host a --join nejdou použít spolu.</source>
        <translation>--host a --join sa nedajú použiť spolu.</translation>
    </message>
    <message>
        <source>„%1“ není HOST ani HOST:PORT.</source>
        <translation>„%1“ nie je HOST ani HOST:PORT.</translation>
    </message>
    <message>
        <source>%1: Hra potřebuje grafické prostředí, ale displej %2 neodpovídá.
</source>
        <translation>%1: Hra potrebuje grafické prostredie, ale displej %2 neodpovedá.
</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>VLEVO</source>
        <extracomment>Names of keys in the key fields: capitals, short enough for a field 76 pixels wide.</extracomment>
        <translation>VĽAVO</translation>
    </message>
    <message>
        <source>VPRAVO</source>
        <translation>VPRAVO</translation>
    </message>
    <message>
        <source>NAHORU</source>
        <translation>HORE</translation>
    </message>
    <message>
        <source>DOLŮ</source>
        <translation>DOLE</translation>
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
        <translation>Hej, máš malé pole! ;-)</translation>
    </message>
</context>
<context>
    <name>MidiRenderer</name>
    <message>
        <source>hudba není k dispozici: %1</source>
        <translation>hudba nie je k dispozícii: %1</translation>
    </message>
    <message>
        <source>syntezátor FluidSynth nelze spustit</source>
        <translation>syntetizátor FluidSynth sa nedá spustiť</translation>
    </message>
    <message>
        <source>soubor se zvuky nástrojů %1 nelze načíst</source>
        <translation>súbor so zvukmi nástrojov %1 sa nedá načítať</translation>
    </message>
    <message>
        <source>hudbu MIDI nelze načíst</source>
        <translation>hudba MIDI sa nedá načítať</translation>
    </message>
    <message>
        <source>syntezátor FluidSynth selhal</source>
        <translation>syntetizátor FluidSynth zlyhal</translation>
    </message>
</context>
<context>
    <name>MusicPlayer</name>
    <message>
        <source>chybí soubor se zvuky nástrojů %1 (balíček timgm6mb-soundfont)</source>
        <translation>chýba súbor so zvukmi nástrojov %1 (balík timgm6mb-soundfont)</translation>
    </message>
    <message>
        <source>soubor %1 nemá formát SoundFont</source>
        <translation>súbor %1 nemá formát SoundFont</translation>
    </message>
    <message>
        <source>zvukové zařízení není otevřené</source>
        <translation>zvukové zariadenie nie je otvorené</translation>
    </message>
    <message>
        <source>data hudby nejsou ve formátu MIDI</source>
        <translation>údaje hudby nie sú vo formáte MIDI</translation>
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
        <translation>Nastavenia hráčov sa nepodarilo uložiť do súboru „%1“: %2. Hráči, ktorí v ňom boli uložení predtým, zostávajú bez zmeny.</translation>
    </message>
</context>
<context>
    <name>SaveReason</name>
    <message>
        <source>na jeho místě není obyčejný soubor</source>
        <translation>na jeho mieste nie je obyčajný súbor</translation>
    </message>
    <message>
        <source>soubor má zamčený jiný program</source>
        <translation>súbor má zamknutý iný program</translation>
    </message>
    <message>
        <source>soubor se nepodařilo zapsat celý</source>
        <translation>súbor sa nepodarilo zapísať celý</translation>
    </message>
    <message>
        <source>na disku není dost místa</source>
        <translation>na disku nie je dosť miesta</translation>
    </message>
    <message>
        <source>je vyčerpána disková kvóta</source>
        <translation>disková kvóta je vyčerpaná</translation>
    </message>
    <message>
        <source>soubor by byl větší, než systém dovolí</source>
        <translation>súbor by bol väčší, ako systém dovoľuje</translation>
    </message>
    <message>
        <source>chybí oprávnění k zápisu</source>
        <translation>chýba oprávnenie na zápis</translation>
    </message>
    <message>
        <source>systém souborů je jen pro čtení</source>
        <translation>súborový systém je len na čítanie</translation>
    </message>
</context>
<context>
    <name>TGameSounds</name>
    <message>
        <source>Hudba není k dispozici, hra poběží bez ní.</source>
        <translation>Hudba nie je k dispozícii, hra pobeží bez nej.</translation>
    </message>
    <message>
        <source>Zvuk nárazu není k dispozici, hra poběží bez něj.</source>
        <translation>Zvuk nárazu nie je k dispozícii, hra pobeží bez neho.</translation>
    </message>
    <message>
        <source>Zvukové zařízení nelze otevřít, hudba ani zvuk nárazu nejsou k dispozici. Hra poběží bez zvuku.
Důvod: %1</source>
        <translation>Zvukové zariadenie sa nedá otvoriť, hudba ani zvuk nárazu nie sú k dispozícii. Hra pobeží bez zvuku.
Dôvod: %1</translation>
    </message>
    <message>
        <source>Důvod: %1</source>
        <translation>Dôvod: %1</translation>
    </message>
    <message>
        <source>chybí v programu (jeho sestavení je poškozené)</source>
        <translation>chýba v programe (jeho zostavenie je poškodené)</translation>
    </message>
</context>
<context>
    <name>vlnovec::NetPlay</name>
    <message>
        <source>Hostitel, port %1, hosté: %2</source>
        <translation>Hostiteľ, port %1, hostia: %2</translation>
    </message>
    <message>
        <source>Připojuji se k %1…</source>
        <translation>Pripájam sa k %1…</translation>
    </message>
    <message>
        <source>Host u %1</source>
        <translation>Hosť u %1</translation>
    </message>
    <message>
        <source>Port %1 nelze otevřít; nepoužívá ho jiný program?</source>
        <translation>Port %1 sa nedá otvoriť; nepoužíva ho iný program?</translation>
    </message>
    <message>
        <source>Vlnovec na %1</source>
        <translation>Vlnovec na %1</translation>
    </message>
    <message>
        <source>Zapněte nejprve aspoň jednoho hráče (Člověk nebo Komp).</source>
        <translation>Zapnite najprv aspoň jedného hráča (Človek alebo Komp).</translation>
    </message>
    <message>
        <source>Síťová hra</source>
        <translation>Sieťová hra</translation>
    </message>
    <message>
        <source>Hostitel</source>
        <translation>Hostiteľ</translation>
    </message>
    <message>
        <source>Host %1</source>
        <translation>Hosť %1</translation>
    </message>
    <message>
        <source>Jen místní síť</source>
        <translation>Len miestna sieť</translation>
    </message>
    <message>
        <source>Hra je dostupná jen v místní síti.</source>
        <translation>Hra je dostupná len v miestnej sieti.</translation>
    </message>
    <message>
        <source>Ptám se routeru…</source>
        <translation>Pýtam sa routera…</translation>
    </message>
    <message>
        <source>Žádám router o otevření portu…</source>
        <translation>Žiadam router o otvorenie portu…</translation>
    </message>
    <message>
        <source>Přátelé z internetu: %1:%2</source>
        <translation>Priatelia z internetu: %1:%2</translation>
    </message>
    <message>
        <source>Router port neotevřel</source>
        <translation>Router port neotvoril</translation>
    </message>
    <message>
        <source>Router port neotevřel: %1</source>
        <translation>Router port neotvoril: %1</translation>
    </message>
    <message>
        <source>Router port neotevřel: sám je za další sítí (adresa %1), z internetu se nikdo nepřipojí.</source>
        <translation>Router port neotvoril: sám je za ďalšou sieťou (adresa %1), z internetu sa nikto nepripojí.</translation>
    </message>
    <message>
        <source>Žádný router neodpověděl: hra je dostupná jen v místní síti.</source>
        <translation>Žiadny router neodpovedal: hra je dostupná len v miestnej sieti.</translation>
    </message>
</context>
<context>
    <name>vlnovec::TfrmInfo</name>
    <message>
        <source>Informace o hře Vlnovec</source>
        <translation>Informácie o hre Vlnovec</translation>
    </message>
    <message>
        <source>Zavřít okno a přestat větrat</source>
        <extracomment>A joke: &quot;close the window and stop airing the room&quot;.</extracomment>
        <translation>Zavrieť okno a prestať vetrať</translation>
    </message>
    <message>
        <source>Informace:</source>
        <translation>Informácie:</translation>
    </message>
    <message>
        <source>Vlnovec je hra pro jednoho až šest hráčů u jedné klávesnice. Každý řídí svého červa, který se sám plazí vpřed a nechává za sebou stopu; zatáčí se jen doleva a doprava, každý hráč svými dvěma klávesami. Kdo narazí do zdi, do jakékoli stopy (i do své) nebo do hlavy jiného červa, vypadává. Čím později hráč vypadne, tím víc bodů získá, a kdo vydrží poslední, dostane nejvíc. Hra během kola zrychluje.
V menu zvolte, koho řídí člověk a koho počítač. Klávesu nastavíte tak, že klepnete do jejího políčka a stisknete ji. Klávesou Esc hru pozastavíte a můžete kolo ukončit. Vyhrává, kdo má po posledním kole nejvíc bodů.</source>
        <translation>Vlnovec je hra pre jedného až šiestich hráčov pri jednej klávesnici. Každý riadi svojho červa, ktorý sa sám plazí dopredu a necháva za sebou stopu; zatáča iba doľava a doprava, každý hráč svojimi dvoma klávesmi. Kto narazí do steny, do akejkoľvek stopy (aj do svojej) alebo do hlavy iného červa, vypadáva. Čím neskôr hráč vypadne, tým viac bodov získa, a kto vydrží posledný, dostane najviac. Hra počas kola zrýchľuje.
V menu zvoľte, koho riadi človek a koho počítač. Kláves nastavíte tak, že kliknete do jeho políčka a stlačíte ho. Klávesom Esc hru pozastavíte a môžete kolo ukončiť. Vyhráva, kto má po poslednom kole najviac bodov.</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Vývojáři hry Vlnovec</source>
        <translation>Vývojári hry Vlnovec</translation>
    </message>
    <message>
        <source>Poděkování:</source>
        <translation>Poďakovanie:</translation>
    </message>
    <message>
        <source>Děkujeme všem, kdo hru trpělivě zkoušeli. Hra stojí na svobodném softwaru: Qt, SDL a SDL_mixer, FluidSynth a zvukové bance TimGM6mb.</source>
        <translation>Ďakujeme všetkým, ktorí hru trpezlivo skúšali. Hra stojí na slobodnom softvéri: Qt, SDL a SDL_mixer, FluidSynth a zvukovej banke TimGM6mb.</translation>
    </message>
</context>
<context>
    <name>vlnovec::TfrmMain</name>
    <message>
        <source>Hra pozastavena</source>
        <translation>Hra pozastavená</translation>
    </message>
    <message>
        <source>Přerušit hru?</source>
        <translation>Prerušiť hru?</translation>
    </message>
    <message>
        <source>Síťová hra</source>
        <translation>Sieťová hra</translation>
    </message>
    <message>
        <source>Opustit síťovou hru?</source>
        <translation>Opustiť sieťovú hru?</translation>
    </message>
</context>
<context>
    <name>vlnovec::TfrmMenu</name>
    <message>
        <source>Zadejte jméno hráče</source>
        <translation>Zadajte meno hráča</translation>
    </message>
    <message>
        <source>[ ]</source>
        <extracomment>The three player types: off, a person at the keyboard, the computer.</extracomment>
        <translation>Nehrá</translation>
    </message>
    <message>
        <source>Člověk</source>
        <translation>Človek</translation>
    </message>
    <message>
        <source>Komp</source>
        <translation>Komp</translation>
    </message>
    <message>
        <source>Zadejte klávesu pro pohyb vlevo</source>
        <translation>Zadajte kláves na pohyb doľava</translation>
    </message>
    <message>
        <source>Zadejte klávesu pro pohyb vpravo</source>
        <translation>Zadajte kláves na pohyb doprava</translation>
    </message>
    <message>
        <source>Nová hra</source>
        <translation>Nová hra</translation>
    </message>
    <message>
        <source>Konec hry</source>
        <translation>Koniec hry</translation>
    </message>
    <message>
        <source>Počet kol</source>
        <translation>Počet kôl</translation>
    </message>
    <message>
        <source>Hudba a pazvuky</source>
        <translation>Hudba a zvuky</translation>
    </message>
    <message>
        <source>Rychlost</source>
        <translation>Rýchlosť</translation>
    </message>
    <message>
        <source>více informací...</source>
        <translation>viac informácií...</translation>
    </message>
    <message>
        <source>Žádní hráči nejsou vybráni</source>
        <translation>Nie sú vybraní žiadni hráči</translation>
    </message>
    <message>
        <source>Myslím, že hra bez hráčů by byla poněkud jednotvárná ;-)
Zkuste nejprve některé hráče zapnout (buď do polohy Člověk nebo Komp) a až pak spustit hru :-)</source>
        <translation>Myslím, že hra bez hráčov by bola trochu jednotvárna ;-)
Skúste najprv niektorých hráčov zapnúť (buď na Človek, alebo na Komp) a až potom spustiť hru :-)</translation>
    </message>
    <message>
        <source>Byl vybrán pouze jeden hráč</source>
        <translation>Bol vybraný iba jeden hráč</translation>
    </message>
    <message>
        <source>Myslím, že hra s jedním hráčem bude poněkud jednotvárná ;-)
Skutečně to chcete? :-)</source>
        <translation>Myslím, že hra s jedným hráčom bude trochu jednotvárna ;-)
Naozaj to chcete? :-)</translation>
    </message>
    <message>
        <source>Síťová hra…</source>
        <translation>Sieťová hra…</translation>
    </message>
    <message>
        <source>SÍŤ</source>
        <translation>SIEŤ</translation>
    </message>
    <message>
        <source>Hráč na jiném počítači</source>
        <translation>Hráč na inom počítači</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Pomalé spojení: odezva přes %1 ms</source>
        <translation>Pomalé spojenie: odozva nad %1 ms</translation>
    </message>
    <message>
        <source>Hráč na jiném počítači: %1</source>
        <translation>Hráč na inom počítači: %1</translation>
    </message>
</context>
<context>
    <name>vlnovec::TfrmStats</name>
    <message>
        <source>Statistika</source>
        <translation>Štatistika</translation>
    </message>
    <message>
        <source>Pokračovat</source>
        <translation>Pokračovať</translation>
    </message>
    <message>
        <source>Zpět do menu</source>
        <translation>Späť do menu</translation>
    </message>
    <message>
        <source>KONEC HRY</source>
        <translation>KONIEC HRY</translation>
    </message>
    <message>
        <source>Výsledky po %1. kole z %2</source>
        <translation>Výsledky po %1. kole z %2</translation>
    </message>
    <message>
        <source>Výsledky po %1. kole z %2 (KONEC HRY)</source>
        <translation>Výsledky %1. kola z %2 (KONIEC HRY)</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>A place in the standings: 1., 2., 3., ...</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Skutečně chcete zrušit hru a vrátit se do hlavního menu?</source>
        <translation>Naozaj chcete zrušiť hru a vrátiť sa do hlavného menu?</translation>
    </message>
    <message>
        <source>Skutečně chcete zavřít výsledkové okno?</source>
        <translation>Naozaj chcete zavrieť okno s výsledkami?</translation>
    </message>
    <message>
        <source>Další kolo spustí hostitel.</source>
        <translation>Ďalšie kolo spustí hostiteľ.</translation>
    </message>
</context>
<context>
    <name>vlnovec::net::GuestSession</name>
    <message>
        <source>Hostitele %1 se nepodařilo zastihnout.</source>
        <translation>Hostiteľa %1 sa nepodarilo zastihnúť.</translation>
    </message>
    <message>
        <source>Síťová hra umí jen adresy IPv4.</source>
        <translation>Sieťová hra vie len adresy IPv4.</translation>
    </message>
    <message>
        <source>Adresu %1 se nepodařilo najít.</source>
        <translation>Adresu %1 sa nepodarilo nájsť.</translation>
    </message>
    <message>
        <source>Hostitel hraje Vlnovec %1, tento počítač verzi %2. Po síti spolu hrají jen stejné verze.</source>
        <translation>Hostiteľ hrá Vlnovec %1, tento počítač verziu %2. Cez sieť spolu hrajú len rovnaké verzie.</translation>
    </message>
    <message>
        <source>Od hostitele přišla poškozená zpráva, spojení je ukončeno.</source>
        <translation>Od hostiteľa prišla poškodená správa, spojenie je ukončené.</translation>
    </message>
    <message>
        <source>Hra je chráněna heslem. Zadejte ho v okně Síťová hra.</source>
        <translation>Hra je chránená heslom. Zadajte ho v okne Sieťová hra.</translation>
    </message>
    <message>
        <source>Heslo nesouhlasí.</source>
        <translation>Heslo nesúhlasí.</translation>
    </message>
    <message>
        <source>Ve hře už není místo pro všechny vaše hráče (volná místa: %1, vašich hráčů: %2).</source>
        <translation>V hre už nie je miesto pre všetkých vašich hráčov (voľné miesta: %1, vašich hráčov: %2).</translation>
    </message>
    <message>
        <source>Hostitel právě hraje. Připojte se, až bude zpět v nabídce.</source>
        <translation>Hostiteľ práve hrá. Pripojte sa, až bude späť v ponuke.</translation>
    </message>
    <message>
        <source>Hostitel ukončil síťovou hru.</source>
        <translation>Hostiteľ ukončil sieťovú hru.</translation>
    </message>
    <message>
        <source>Hostitel ukončil spojení: nerozuměl zprávě z tohoto počítače.</source>
        <translation>Hostiteľ ukončil spojenie: nerozumel správe z tohto počítača.</translation>
    </message>
    <message>
        <source>Spojení s hostitelem se přerušilo.</source>
        <translation>Spojenie s hostiteľom sa prerušilo.</translation>
    </message>
    <message>
        <source>Adresu počítače %1 se nepodařilo zjistit: jmenný server neodpověděl do %2 s.</source>
        <translation>Adresu počítača %1 sa nepodarilo zistiť: menný server neodpovedal do %2 s.</translation>
    </message>
    <message>
        <source>Počítač %1 byl nalezen, ale jen s adresou IPv6, a tu síťová hra nepoužívá.</source>
        <translation>Počítač %1 sa našiel, ale len s adresou IPv6, a tú sieťová hra nepoužíva.</translation>
    </message>
    <message>
        <source>Hostitel %1 neodpověděl: nejspíš nemá otevřený port (router nebo firewall).</source>
        <translation>Hostiteľ %1 neodpovedal: najskôr nemá otvorený port (router alebo firewall).</translation>
    </message>
    <message>
        <source>Hostitel %1 odpověděl, ale připojení se nepodařilo dokončit: spojení ztrácí příliš mnoho dat.</source>
        <translation>Hostiteľ %1 odpovedal, ale pripojenie sa nepodarilo dokončiť: spojenie stráca príliš veľa dát.</translation>
    </message>
</context>
<context>
    <name>vlnovec::net::NetDialog</name>
    <message>
        <source>Síťová hra</source>
        <translation>Sieťová hra</translation>
    </message>
    <message>
        <source>Hostovat hru na tomto počítači</source>
        <translation>Hostiť hru na tomto počítači</translation>
    </message>
    <message>
        <source>Port UDP:</source>
        <translation>Port UDP:</translation>
    </message>
    <message>
        <source>nepovinné</source>
        <translation>nepovinné</translation>
    </message>
    <message>
        <source>Heslo:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Hostovat</source>
        <translation>Hostiť</translation>
    </message>
    <message>
        <source>Připojit se ke hře</source>
        <translation>Pripojiť sa k hre</translation>
    </message>
    <message>
        <source>např. 192.168.1.5 nebo pocitac.local:%1</source>
        <translation>napr. 192.168.1.5 alebo pocitac.local:%1</translation>
    </message>
    <message>
        <source>Adresa:</source>
        <translation>Adresa:</translation>
    </message>
    <message>
        <source>jen když ho hostitel chce</source>
        <translation>len ak ho hostiteľ chce</translation>
    </message>
    <message>
        <source>Hry v místní síti:</source>
        <translation>Hry v miestnej sieti:</translation>
    </message>
    <message>
        <source>Připojit</source>
        <translation>Pripojiť</translation>
    </message>
    <message>
        <source>Ukončit síťovou hru</source>
        <translation>Ukončiť sieťovú hru</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Zadejte adresu hostitele, případně s portem za dvojtečkou.</source>
        <translation>Zadajte adresu hostiteľa, prípadne s portom za dvojbodkou.</translation>
    </message>
    <message>
        <source>Hry v místní síti se hledat nedají: na tomto počítači neběží služba Avahi.</source>
        <translation>Hry v miestnej sieti sa nedajú hľadať: na tomto počítači nebeží služba Avahi.</translation>
    </message>
    <message>
        <source>Zatím se žádná hra nenašla.</source>
        <translation>Zatiaľ sa nenašla žiadna hra.</translation>
    </message>
    <message>
        <source>Požádat router o otevření portu pro internet</source>
        <translation>Požiadať router o otvorenie portu pre internet</translation>
    </message>
</context>
</TS>
