<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="cs">
<context>
    <name>CommandLine</name>
    <message>
        <source>Vypíše tuto nápovědu a skončí.</source>
        <translation>Displays this help and exits.</translation>
    </message>
    <message>
        <source>Vypíše verzi a skončí.</source>
        <translation>Displays the version and exits.</translation>
    </message>
    <message>
        <source>Použije jazyk KÓD (%1) místo jazyka prostředí.</source>
        <translation>Uses the language CODE (%1) instead of the desktop&apos;s.</translation>
    </message>
    <message>
        <source>KÓD</source>
        <extracomment>The value of --lang in the help, in capitals.</extracomment>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Vlnovec, arkádová hra pro jednoho až šest hráčů u jedné klávesnice.</source>
        <translation>Vlnovec, an arcade game for one to six players who share one keyboard.</translation>
    </message>
    <message>
        <source>Použití: %1 [volby]</source>
        <translation>Usage: %1 [options]</translation>
    </message>
    <message>
        <source>Hra přijímá i obecné volby Qt, například -platform a -style.</source>
        <translation>Qt&apos;s generic options, such as -platform and -style, are also accepted.</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Vývojáři hry Vlnovec
Licence GPLv3+: GNU GPL verze 3 nebo novější &lt;https://gnu.org/licenses/gpl.html&gt;.
Toto je svobodný software: smíte jej měnit a šířit dál.
Není poskytována ŽÁDNÁ ZÁRUKA, nakolik to zákon dovoluje.</source>
        <translation>Copyright (C) 2026 The Vlnovec developers
License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</translation>
    </message>
    <message>
        <source>Více se dozvíte příkazem „%1 --help“.</source>
        <translation>Try &apos;%1 --help&apos; for more information.</translation>
    </message>
    <message>
        <source>neznámý jazyk „%1“ (hra umí %2).</source>
        <translation>unknown language &apos;%1&apos; (the game speaks %2).</translation>
    </message>
    <message>
        <source>nečekaný argument „%1“.</source>
        <translation>unexpected argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1: Hra potřebuje grafické prostředí, ale žádný displej není k dispozici (není nastaveno DISPLAY ani WAYLAND_DISPLAY).
</source>
        <translation>%1: The game needs a graphical desktop, but no display is available (neither DISPLAY nor WAYLAND_DISPLAY is set).
</translation>
    </message>
    <message>
        <source>Spustí hru přes celou obrazovku (F11 přepíná mezi celou obrazovkou a oknem).</source>
        <translation>Starts in full screen (F11 switches between full screen and a window).</translation>
    </message>
    <message>
        <source>Založí síťovou hru na portu UDP PORT uvedeném za volbou (bez něj %1; 0 nechá systém vybrat volný port a vypíše ho).</source>
        <translation>Hosts a network game on UDP port PORT (%1 when left out; 0 lets the system pick a free port and prints it).</translation>
    </message>
    <message>
        <source>Připojí se k síťové hře na počítači HOST (port %1, není-li uveden).</source>
        <translation>Joins the network game on computer HOST (port %1 unless given).</translation>
    </message>
    <message>
        <source>HOST[:PORT]</source>
        <extracomment>The value of --join in the help: a computer&apos;s name or address and a port.</extracomment>
        <translation>HOST[:PORT]</translation>
    </message>
    <message>
        <source>„%1“ není port UDP (0 až 65535).</source>
        <translation>&apos;%1&apos; is no UDP port (0 to 65535).</translation>
    </message>
    <message>
        <source>--host a --join nejdou použít spolu.</source>
        <translation>--host and --join cannot go together.</translation>
    </message>
    <message>
        <source>„%1“ není HOST ani HOST:PORT.</source>
        <translation>&apos;%1&apos; is no HOST or HOST:PORT.</translation>
    </message>
    <message>
        <source>%1: Hra potřebuje grafické prostředí, ale displej %2 neodpovídá.
</source>
        <translation>%1: The game needs a graphical desktop, but display %2 does not answer.
</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>VLEVO</source>
        <extracomment>Names of keys in the key fields: capitals, short enough for a field 76 pixels wide.</extracomment>
        <translation>LEFT</translation>
    </message>
    <message>
        <source>VPRAVO</source>
        <translation>RIGHT</translation>
    </message>
    <message>
        <source>NAHORU</source>
        <translation>UP</translation>
    </message>
    <message>
        <source>DOLŮ</source>
        <translation>DOWN</translation>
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
        <translation>Hey, your table&apos;s too small! ;-)</translation>
    </message>
</context>
<context>
    <name>MidiRenderer</name>
    <message>
        <source>hudba není k dispozici: %1</source>
        <translation>no music: %1</translation>
    </message>
    <message>
        <source>syntezátor FluidSynth nelze spustit</source>
        <translation>the FluidSynth synthesiser cannot start</translation>
    </message>
    <message>
        <source>soubor se zvuky nástrojů %1 nelze načíst</source>
        <translation>cannot load the instrument sounds from %1</translation>
    </message>
    <message>
        <source>hudbu MIDI nelze načíst</source>
        <translation>cannot load the MIDI music</translation>
    </message>
    <message>
        <source>syntezátor FluidSynth selhal</source>
        <translation>the FluidSynth synthesiser failed</translation>
    </message>
</context>
<context>
    <name>MusicPlayer</name>
    <message>
        <source>chybí soubor se zvuky nástrojů %1 (balíček timgm6mb-soundfont)</source>
        <translation>the instrument sounds file %1 is missing (package timgm6mb-soundfont)</translation>
    </message>
    <message>
        <source>soubor %1 nemá formát SoundFont</source>
        <translation>%1 is not a SoundFont file</translation>
    </message>
    <message>
        <source>zvukové zařízení není otevřené</source>
        <translation>the sound device is not open</translation>
    </message>
    <message>
        <source>data hudby nejsou ve formátu MIDI</source>
        <translation>the music data is not a MIDI file</translation>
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
        <translation>The players could not be saved to “%1”: %2. The players saved there before are unchanged.</translation>
    </message>
</context>
<context>
    <name>SaveReason</name>
    <message>
        <source>na jeho místě není obyčejný soubor</source>
        <translation>something other than a plain file is in its place</translation>
    </message>
    <message>
        <source>soubor má zamčený jiný program</source>
        <translation>another program has locked it</translation>
    </message>
    <message>
        <source>soubor se nepodařilo zapsat celý</source>
        <translation>the file could not be written in full</translation>
    </message>
    <message>
        <source>na disku není dost místa</source>
        <translation>there is not enough space on the disk</translation>
    </message>
    <message>
        <source>je vyčerpána disková kvóta</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>soubor by byl větší, než systém dovolí</source>
        <translation>the file would be larger than the system allows</translation>
    </message>
    <message>
        <source>chybí oprávnění k zápisu</source>
        <translation>there is no permission to write</translation>
    </message>
    <message>
        <source>systém souborů je jen pro čtení</source>
        <translation>the file system is read-only</translation>
    </message>
</context>
<context>
    <name>TGameSounds</name>
    <message>
        <source>Hudba není k dispozici, hra poběží bez ní.</source>
        <translation>The music is not available; the game will run without it.</translation>
    </message>
    <message>
        <source>Zvuk nárazu není k dispozici, hra poběží bez něj.</source>
        <translation>The crash sound is not available; the game will run without it.</translation>
    </message>
    <message>
        <source>Zvukové zařízení nelze otevřít, hudba ani zvuk nárazu nejsou k dispozici. Hra poběží bez zvuku.
Důvod: %1</source>
        <translation>The sound device cannot be opened, so there is neither music nor a crash sound. The game will run without sound.
Reason: %1</translation>
    </message>
    <message>
        <source>Důvod: %1</source>
        <translation>Reason: %1</translation>
    </message>
    <message>
        <source>chybí v programu (jeho sestavení je poškozené)</source>
        <translation>missing from the program (its build is broken)</translation>
    </message>
</context>
<context>
    <name>vlnovec::NetPlay</name>
    <message>
        <source>Hostitel, port %1, hosté: %2</source>
        <translation>Hosting on port %1, guests: %2</translation>
    </message>
    <message>
        <source>Připojuji se k %1…</source>
        <translation>Connecting to %1…</translation>
    </message>
    <message>
        <source>Host u %1</source>
        <translation>Guest at %1</translation>
    </message>
    <message>
        <source>Port %1 nelze otevřít; nepoužívá ho jiný program?</source>
        <translation>Port %1 cannot be opened. Is another program using it?</translation>
    </message>
    <message>
        <source>Vlnovec na %1</source>
        <translation>Vlnovec on %1</translation>
    </message>
    <message>
        <source>Zapněte nejprve aspoň jednoho hráče (Člověk nebo Komp).</source>
        <translation>First switch on at least one player (Human or CPU).</translation>
    </message>
    <message>
        <source>Síťová hra</source>
        <translation>Network Game</translation>
    </message>
    <message>
        <source>Hostitel</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Host %1</source>
        <translation>Guest %1</translation>
    </message>
    <message>
        <source>Jen místní síť</source>
        <translation>Local network only</translation>
    </message>
    <message>
        <source>Hra je dostupná jen v místní síti.</source>
        <translation>The game can be reached on the local network only.</translation>
    </message>
    <message>
        <source>Ptám se routeru…</source>
        <translation>Asking the router…</translation>
    </message>
    <message>
        <source>Žádám router o otevření portu…</source>
        <translation>Asking the router to open the port…</translation>
    </message>
    <message>
        <source>Přátelé z internetu: %1:%2</source>
        <translation>Friends on the internet: %1:%2</translation>
    </message>
    <message>
        <source>Router port neotevřel</source>
        <translation>The router did not open the port</translation>
    </message>
    <message>
        <source>Router port neotevřel: %1</source>
        <translation>The router did not open the port: %1</translation>
    </message>
    <message>
        <source>Router port neotevřel: sám je za další sítí (adresa %1), z internetu se nikdo nepřipojí.</source>
        <translation>The router did not open the port: it is itself behind another network (address %1), nobody can join from the internet.</translation>
    </message>
    <message>
        <source>Žádný router neodpověděl: hra je dostupná jen v místní síti.</source>
        <translation>No router answered: the game can be reached on the local network only.</translation>
    </message>
</context>
<context>
    <name>vlnovec::TfrmInfo</name>
    <message>
        <source>Informace o hře Vlnovec</source>
        <translation>About Vlnovec</translation>
    </message>
    <message>
        <source>Zavřít okno a přestat větrat</source>
        <extracomment>A joke: &quot;close the window and stop airing the room&quot;.</extracomment>
        <translation>Close the window, there&apos;s a draught</translation>
    </message>
    <message>
        <source>Informace:</source>
        <translation>About the game:</translation>
    </message>
    <message>
        <source>Vlnovec je hra pro jednoho až šest hráčů u jedné klávesnice. Každý řídí svého červa, který se sám plazí vpřed a nechává za sebou stopu; zatáčí se jen doleva a doprava, každý hráč svými dvěma klávesami. Kdo narazí do zdi, do jakékoli stopy (i do své) nebo do hlavy jiného červa, vypadává. Čím později hráč vypadne, tím víc bodů získá, a kdo vydrží poslední, dostane nejvíc. Hra během kola zrychluje.
V menu zvolte, koho řídí člověk a koho počítač. Klávesu nastavíte tak, že klepnete do jejího políčka a stisknete ji. Klávesou Esc hru pozastavíte a můžete kolo ukončit. Vyhrává, kdo má po posledním kole nejvíc bodů.</source>
        <translation>Vlnovec is a game for one to six players at one keyboard. Each player steers a worm that crawls on by itself and leaves a trail; it only turns left or right, with the player&apos;s two keys. Hit the wall, any trail (your own too) or another worm&apos;s head and you&apos;re out. The later you go out, the more you score, and the last one left scores most. The game speeds up as a round goes on.
In the menu, choose who is played by a person and who by the computer. To set a key, click its field and press the key. Esc pauses the game and lets you end the round. Most points after the last round wins.</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Made by:</translation>
    </message>
    <message>
        <source>Vývojáři hry Vlnovec</source>
        <translation>The Vlnovec developers</translation>
    </message>
    <message>
        <source>Poděkování:</source>
        <translation>Thanks:</translation>
    </message>
    <message>
        <source>Děkujeme všem, kdo hru trpělivě zkoušeli. Hra stojí na svobodném softwaru: Qt, SDL a SDL_mixer, FluidSynth a zvukové bance TimGM6mb.</source>
        <translation>Thanks to everyone who patiently tried the game. It is built on free software: Qt, SDL and SDL_mixer, FluidSynth and the TimGM6mb sound bank.</translation>
    </message>
</context>
<context>
    <name>vlnovec::TfrmMain</name>
    <message>
        <source>Hra pozastavena</source>
        <translation>Game paused</translation>
    </message>
    <message>
        <source>Přerušit hru?</source>
        <translation>End this round?</translation>
    </message>
    <message>
        <source>Síťová hra</source>
        <translation>Network Game</translation>
    </message>
    <message>
        <source>Opustit síťovou hru?</source>
        <translation>Leave the network game?</translation>
    </message>
</context>
<context>
    <name>vlnovec::TfrmMenu</name>
    <message>
        <source>Zadejte jméno hráče</source>
        <translation>Type the player&apos;s name</translation>
    </message>
    <message>
        <source>[ ]</source>
        <extracomment>The three player types: off, a person at the keyboard, the computer.</extracomment>
        <translation>Off</translation>
    </message>
    <message>
        <source>Člověk</source>
        <translation>Human</translation>
    </message>
    <message>
        <source>Komp</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Zadejte klávesu pro pohyb vlevo</source>
        <translation>Click, then press the key for turning left</translation>
    </message>
    <message>
        <source>Zadejte klávesu pro pohyb vpravo</source>
        <translation>Click, then press the key for turning right</translation>
    </message>
    <message>
        <source>Nová hra</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Konec hry</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Počet kol</source>
        <translation>Rounds</translation>
    </message>
    <message>
        <source>Hudba a pazvuky</source>
        <translation>Music and sound</translation>
    </message>
    <message>
        <source>Rychlost</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>více informací...</source>
        <translation>more information...</translation>
    </message>
    <message>
        <source>Žádní hráči nejsou vybráni</source>
        <translation>No players chosen</translation>
    </message>
    <message>
        <source>Myslím, že hra bez hráčů by byla poněkud jednotvárná ;-)
Zkuste nejprve některé hráče zapnout (buď do polohy Člověk nebo Komp) a až pak spustit hru :-)</source>
        <translation>A game without players would be a little dull, I think ;-)
Switch some players on first (to Human or CPU), then start the game :-)</translation>
    </message>
    <message>
        <source>Byl vybrán pouze jeden hráč</source>
        <translation>Only one player chosen</translation>
    </message>
    <message>
        <source>Myslím, že hra s jedním hráčem bude poněkud jednotvárná ;-)
Skutečně to chcete? :-)</source>
        <translation>A game with one player will be a little dull, I think ;-)
Do you really want that? :-)</translation>
    </message>
    <message>
        <source>Síťová hra…</source>
        <translation>Network Game…</translation>
    </message>
    <message>
        <source>SÍŤ</source>
        <translation>NET</translation>
    </message>
    <message>
        <source>Hráč na jiném počítači</source>
        <translation>Player on another computer</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Pomalé spojení: odezva přes %1 ms</source>
        <translation>Slow link: round trip over %1 ms</translation>
    </message>
    <message>
        <source>Hráč na jiném počítači: %1</source>
        <translation>Player on another computer: %1</translation>
    </message>
</context>
<context>
    <name>vlnovec::TfrmStats</name>
    <message>
        <source>Statistika</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Pokračovat</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Zpět do menu</source>
        <translation>Back to menu</translation>
    </message>
    <message>
        <source>KONEC HRY</source>
        <translation>GAME OVER</translation>
    </message>
    <message>
        <source>Výsledky po %1. kole z %2</source>
        <translation>Results after round %1 of %2</translation>
    </message>
    <message>
        <source>Výsledky po %1. kole z %2 (KONEC HRY)</source>
        <translation>Results: round %1 of %2 (GAME OVER)</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>A place in the standings: 1., 2., 3., ...</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Skutečně chcete zrušit hru a vrátit se do hlavního menu?</source>
        <translation>Do you really want to abandon the match and go back to the menu?</translation>
    </message>
    <message>
        <source>Skutečně chcete zavřít výsledkové okno?</source>
        <translation>Do you really want to close the results?</translation>
    </message>
    <message>
        <source>Další kolo spustí hostitel.</source>
        <translation>The host starts the next round.</translation>
    </message>
</context>
<context>
    <name>vlnovec::net::GuestSession</name>
    <message>
        <source>Hostitele %1 se nepodařilo zastihnout.</source>
        <translation>Could not reach the host %1.</translation>
    </message>
    <message>
        <source>Síťová hra umí jen adresy IPv4.</source>
        <translation>Network play works with IPv4 addresses only.</translation>
    </message>
    <message>
        <source>Adresu %1 se nepodařilo najít.</source>
        <translation>Could not find the address %1.</translation>
    </message>
    <message>
        <source>Hostitel hraje Vlnovec %1, tento počítač verzi %2. Po síti spolu hrají jen stejné verze.</source>
        <translation>The host runs Vlnovec %1, this computer version %2. Only the same versions play together over the network.</translation>
    </message>
    <message>
        <source>Od hostitele přišla poškozená zpráva, spojení je ukončeno.</source>
        <translation>A damaged message came from the host; the connection is closed.</translation>
    </message>
    <message>
        <source>Hra je chráněna heslem. Zadejte ho v okně Síťová hra.</source>
        <translation>This game needs a password. Type it in the Network Game window.</translation>
    </message>
    <message>
        <source>Heslo nesouhlasí.</source>
        <translation>Wrong password.</translation>
    </message>
    <message>
        <source>Ve hře už není místo pro všechny vaše hráče (volná místa: %1, vašich hráčů: %2).</source>
        <translation>There is no room left for all your players (free places: %1, your players: %2).</translation>
    </message>
    <message>
        <source>Hostitel právě hraje. Připojte se, až bude zpět v nabídce.</source>
        <translation>The host is playing right now. Join once it is back at the setup.</translation>
    </message>
    <message>
        <source>Hostitel ukončil síťovou hru.</source>
        <translation>The host ended the network game.</translation>
    </message>
    <message>
        <source>Hostitel ukončil spojení: nerozuměl zprávě z tohoto počítače.</source>
        <translation>The host closed the connection: it did not understand a message from this computer.</translation>
    </message>
    <message>
        <source>Spojení s hostitelem se přerušilo.</source>
        <translation>The connection to the host was lost.</translation>
    </message>
    <message>
        <source>Adresu počítače %1 se nepodařilo zjistit: jmenný server neodpověděl do %2 s.</source>
        <translation>The address of %1 could not be found out: the name server did not answer within %2 s.</translation>
    </message>
    <message>
        <source>Počítač %1 byl nalezen, ale jen s adresou IPv6, a tu síťová hra nepoužívá.</source>
        <translation>The computer %1 was found, but only with an IPv6 address, which network play does not use.</translation>
    </message>
    <message>
        <source>Hostitel %1 neodpověděl: nejspíš nemá otevřený port (router nebo firewall).</source>
        <translation>The host %1 did not answer: most likely its port is not open (router or firewall).</translation>
    </message>
    <message>
        <source>Hostitel %1 odpověděl, ale připojení se nepodařilo dokončit: spojení ztrácí příliš mnoho dat.</source>
        <translation>The host %1 answered, but joining could not be finished: the connection loses too much data.</translation>
    </message>
</context>
<context>
    <name>vlnovec::net::NetDialog</name>
    <message>
        <source>Síťová hra</source>
        <translation>Network Game</translation>
    </message>
    <message>
        <source>Hostovat hru na tomto počítači</source>
        <translation>Host a game on this computer</translation>
    </message>
    <message>
        <source>Port UDP:</source>
        <translation>UDP port:</translation>
    </message>
    <message>
        <source>nepovinné</source>
        <translation>optional</translation>
    </message>
    <message>
        <source>Heslo:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Hostovat</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Připojit se ke hře</source>
        <translation>Join a game</translation>
    </message>
    <message>
        <source>např. 192.168.1.5 nebo pocitac.local:%1</source>
        <translation>e.g. 192.168.1.5 or pc.local:%1</translation>
    </message>
    <message>
        <source>Adresa:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>jen když ho hostitel chce</source>
        <translation>only if the host asks for one</translation>
    </message>
    <message>
        <source>Hry v místní síti:</source>
        <translation>Games on the local network:</translation>
    </message>
    <message>
        <source>Připojit</source>
        <translation>Join</translation>
    </message>
    <message>
        <source>Ukončit síťovou hru</source>
        <translation>End network game</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zadejte adresu hostitele, případně s portem za dvojtečkou.</source>
        <translation>Type the host&apos;s address, with the port after a colon if needed.</translation>
    </message>
    <message>
        <source>Hry v místní síti se hledat nedají: na tomto počítači neběží služba Avahi.</source>
        <translation>Games on the local network cannot be looked for: the Avahi service is not running on this computer.</translation>
    </message>
    <message>
        <source>Zatím se žádná hra nenašla.</source>
        <translation>No game found yet.</translation>
    </message>
    <message>
        <source>Požádat router o otevření portu pro internet</source>
        <translation>Ask the router to open the port to the internet</translation>
    </message>
</context>
</TS>
