<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>HelpText</name>
    <message>
        <source>Quorbelパズル&#x3000;Perolanth</source>
        <translation>Quorbel Puzzle: Perolanth</translation>
    </message>
    <message>
        <source>(1) すべての白マス（空地）を黄色（道）または緑色（藪）にして迷路を作る．</source>
        <translation>(1) Make a maze: paint every white (empty) cell yellow (road) or green (bush).</translation>
    </message>
    <message>
        <source>(2) ○をすべて通り，△は通らずにＳからＧに至るような道にする．</source>
        <translation>(2) The road leads from Ｓ to Ｇ through every ○ and through no △.</translation>
    </message>
    <message>
        <source>(3) 太線で区切られたブロックのマスは同じ色にする．</source>
        <translation>(3) All cells of a room, bounded by thick lines, take the same colour.</translation>
    </message>
    <message>
        <source>(4) 道はすべて縦横につながっていなければならない．</source>
        <translation>(4) The whole road must be connected, cell to cell across their sides.</translation>
    </message>
    <message>
        <source>(5) 道にループができてはいけない．</source>
        <translation>(5) The road must not close a ring.</translation>
    </message>
    <message>
        <source>(6) 道も藪も２×２の塊ができてはいけない．</source>
        <translation>(6) Neither road nor bush may form a block of 2×2 cells.</translation>
    </message>
    <message>
        <source>問題作成時の操作</source>
        <translation>Making a problem</translation>
    </message>
    <message>
        <source>(1) 左クリック（部屋の境界線を作る）．</source>
        <translation>(1) Left click (draws the walls between rooms).</translation>
    </message>
    <message>
        <source>(1.1) 線を左クリックすると，細線は太線，太線は細線に変わる．</source>
        <translation>(1.1) A left click on a line turns a thin line thick, a thick line thin.</translation>
    </message>
    <message>
        <source>(1.2) ボタンを押した箇所から放した箇所まで連続して変更する．</source>
        <translation>(1.2) Dragging changes every line from the press to the release.</translation>
    </message>
    <message>
        <source>(2) 右クリック（記号ＳＧ○△を入れる）．</source>
        <translation>(2) Right click (puts in a symbol: start Ｓ, goal Ｇ, circle ○, triangle △).</translation>
    </message>
    <message>
        <source>(2.1) マスを右クリックすると，記号のリストが現れるので，そこから選ぶ．</source>
        <translation>(2.1) Right-click a cell, then choose from the list of symbols that appears.</translation>
    </message>
    <message>
        <source>パズル実行時の操作</source>
        <translation>Solving a puzzle</translation>
    </message>
    <message>
        <source>(1) 左クリック：藪→空地→道&#x3000;と変化する．</source>
        <translation>(1) Left click: the room turns bush → empty → road.</translation>
    </message>
    <message>
        <source>(2) 右クリック：道→空地→藪&#x3000;と変化する．</source>
        <translation>(2) Right click: the room turns road → empty → bush.</translation>
    </message>
    <message>
        <source>(3) 条件(5)(6)に反するような変更はできない．</source>
        <translation>(3) A change that breaks rule (5) or (6) is refused.</translation>
    </message>
    <message>
        <source>(4) 道に含まれるマスを左クリックすると・を書く．</source>
        <translation>(4) A left click on a road cell puts a dot in it,</translation>
    </message>
    <message>
        <source>ＳからＧに至る経路に含まれるマスに使うと便利である．</source>
        <translation>which is handy for marking the way from Ｓ to Ｇ.</translation>
    </message>
    <message>
        <source>画面の操作</source>
        <translation>Moving the view</translation>
    </message>
    <message>
        <source>(1) 左端にあるトラックバーの爪を移動すると，拡大縮小する。</source>
        <translation>(1) Moving the knob of the slider on the left zooms in and out.</translation>
    </message>
    <message>
        <source>(2) 右端にあるスクロールバーの爪を移動すると，盤が上下に移動する。</source>
        <translation>(2) The scroll bar on the right moves the board up and down.</translation>
    </message>
    <message>
        <source>(3) 下端にあるスクロールバーの爪を移動すると，盤が左右に移動する。</source>
        <translation>(3) The scroll bar at the bottom moves the board left and right.</translation>
    </message>
    <message>
        <source>(4) 爪を端まで移動すると，盤の端が中央にくる。</source>
        <translation>(4) A knob moved to its end brings that edge of the board to the centre.</translation>
    </message>
    <message>
        <source>(5) CTRLキーを押しながら盤をドラッグしても移動できる．</source>
        <translation>(5) Dragging the board with CTRL held down moves it too.</translation>
    </message>
    <message>
        <source>追加の機能</source>
        <translation>Added features</translation>
    </message>
    <message>
        <source>(1) 検査：解の数とレベルを調べ，解がないときや二つ以上あるときは盤に示す．画像：問題または解答つきの盤を PNG か SVG で書き出す．</source>
        <translation>(1) Check: counts the solutions and rates the level; marks the board when there is none or more than one. Picture: writes the problem, or the board with its solution, as PNG or SVG.</translation>
    </message>
    <message>
        <source>(2) 自動作成：押すと現れるサイズのリストから選ぶと，レベルとシードから問題を作る．同じサイズ・レベル・シードからは同じ問題ができる．</source>
        <translation>(2) Generate: choose a size from the list that appears, and a problem is made from a level and a seed. The same size, level and seed make the same problem.</translation>
    </message>
    <message>
        <source>(3) ヒント：次に色が決まる部屋を示す．使うと最高記録にならない．</source>
        <translation>(3) Hint: shows a room whose colour can be decided next. A game with a hint sets no best time.</translation>
    </message>
    <message>
        <source>(4) 新しいパズル：サイズとレベルを選んで問題を作る．問題集：用意された問題から選ぶ．どちらも解けるように開く．</source>
        <translation>(4) New puzzle: makes a problem of a chosen size and level. Collection: choose one of the problems supplied. Either opens ready to solve.</translation>
    </message>
    <message>
        <source>(5) 続きから：終わっていないゲームを選んで，その続きから解く．</source>
        <translation>(5) Resume: choose an unfinished game and go on solving it where it was left.</translation>
    </message>
    <message>
        <source>(6) ホイールで上下，SHIFTを押しながら左右に移動，CTRLで拡大縮小（CTRL++ と CTRL+- でも）．矢印キーでも移動する（SHIFTで10マスずつ）．</source>
        <translation>(6) The wheel moves up and down, with SHIFT sideways, with CTRL it zooms (so do CTRL++ and CTRL+-). The arrow keys move too (with SHIFT ten cells at a time).</translation>
    </message>
    <message>
        <source>(7) TABでマスのカーソルが現れ，矢印キーで動く．ESCで消える．パズル：ENTERは左クリック，SHIFT+ENTERは右クリックと同じ．</source>
        <translation>(7) TAB shows a cell cursor, which the arrow keys move and ESC hides. Puzzle: ENTER is a left click, SHIFT+ENTER a right click.</translation>
    </message>
    <message>
        <source>問題：CTRL+矢印キーでその側の線を変える．ENTERで記号のリストが現れ，0～4で選ぶ（0 か DELETE で消す）．</source>
        <translation>Problem: CTRL+arrow key turns the line on that side. ENTER opens the list of symbols; 0 to 4 choose (0 or DELETE clears).</translation>
    </message>
    <message>
        <source>(8) CTRL+Z 一手戻る，CTRL+Y か CTRL+SHIFT+Z 戻した手をやり直す，スペース 中断・続行，F2 開始，CTRL+H ヒント．</source>
        <translation>(8) CTRL+Z undo, CTRL+Y or CTRL+SHIFT+Z redo, SPACE pause or continue, F2 start, CTRL+H hint.</translation>
    </message>
    <message>
        <source>(9) CTRL+O 開く，CTRL+S 保存，CTRL+N 新規作成，CTRL+Q 終了，F1 説明，CTRL+1 問題編集，CTRL+2 パズルを解く，ALT+1～4 サイズ．</source>
        <translation>(9) CTRL+O open, CTRL+S save, CTRL+N new, CTRL+Q quit, F1 help, CTRL+1 edit a problem, CTRL+2 solve a puzzle, ALT+1 to 4 size.</translation>
    </message>
    <message>
        <source>(10) CTRL+K 検査，CTRL+G 自動作成，CTRL+E 画像，CTRL+SHIFT+N 新しいパズル，CTRL+SHIFT+O 問題集，CTRL+SHIFT+R 続きから．</source>
        <translation>(10) CTRL+K check, CTRL+G generate, CTRL+E picture, CTRL+SHIFT+N new puzzle, CTRL+SHIFT+O collection, CTRL+SHIFT+R resume.</translation>
    </message>
</context>
<context>
    <name>PuzzleFolders</name>
    <message>
        <source>パズルのフォルダ「%1」を作れません：%2</source>
        <translation>The puzzle folder “%1” cannot be made: %2</translation>
    </message>
    <message>
        <source>文書フォルダの場所がわかりません</source>
        <translation>The documents folder cannot be found</translation>
    </message>
    <message>
        <source>同じ名前のフォルダでないものがあります</source>
        <translation>Something that is not a folder has its name</translation>
    </message>
</context>
<context>
    <name>SupplyDialogs</name>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>新しいパズル</source>
        <translation>New puzzle</translation>
    </message>
    <message>
        <source>盤のサイズ</source>
        <translation>The board&apos;s size</translation>
    </message>
    <message>
        <source>レベル %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>1 はループの規則だけで解け，数が大きいほど難しくなります</source>
        <translation>Level 1 needs only the ring rule; the higher the level, the harder the puzzle</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>レベル</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>作る</source>
        <translation>Make</translation>
    </message>
    <message>
        <source>問題集</source>
        <translation>Collection</translation>
    </message>
    <message>
        <source>解く</source>
        <translation>Solve</translation>
    </message>
    <message>
        <source>続きから</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>続ける</source>
        <translation>Continue</translation>
    </message>
</context>
<context>
    <name>TBoardView</name>
    <message>
        <source>爪を移動すると拡大・縮小します</source>
        <translation>Moving the knob zooms in and out</translation>
    </message>
</context>
<context>
    <name>TCellCursor</name>
    <message>
        <source>空地</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>道</source>
        <translation>road</translation>
    </message>
    <message>
        <source>藪</source>
        <translation>bush</translation>
    </message>
    <message>
        <source>%1行%2列：%3</source>
        <translation>Row %1, column %2: %3</translation>
    </message>
    <message>
        <source>%1，%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>マスのカーソル</source>
        <translation>Cell cursor</translation>
    </message>
</context>
<context>
    <name>TDialogs</name>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TEngineTask</name>
    <message>
        <source>中止</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TEngineTools</name>
    <message>
        <source>問題を検査しています…</source>
        <translation>Checking the problem…</translation>
    </message>
    <message>
        <source>問題を作っています…</source>
        <translation>Making a problem…</translation>
    </message>
    <message>
        <source>ヒントを探しています…</source>
        <translation>Looking for a hint…</translation>
    </message>
    <message>
        <source>検査</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>解の数とレベルを調べます（Ctrl+K）</source>
        <translation>Counts the solutions and rates the level (Ctrl+K)</translation>
    </message>
    <message>
        <source>自動作成</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>押すと現れるサイズのリストから選ぶと，レベルとシードから問題を作ります（Ctrl+G）</source>
        <translation>Choose a size from the list that appears, and a problem is made from the level and the seed (Ctrl+G)</translation>
    </message>
    <message>
        <source>レベル %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>自動作成する問題のレベル</source>
        <translation>The level of the problem to generate</translation>
    </message>
    <message>
        <source>シード</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>シード：作った問題のシードを表示します．同じサイズ・レベル・シードからは同じ問題ができます</source>
        <translation>Seed: shows the seed of the problem made. The same size, level and seed make the same problem</translation>
    </message>
    <message>
        <source>画像</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>問題または解答つきの盤を PNG か SVG で書き出します（Ctrl+E）</source>
        <translation>Writes the problem, or the board with its solution, as PNG or SVG (Ctrl+E)</translation>
    </message>
    <message>
        <source>ヒント</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>次に色が決まる部屋を示します．使うと最高記録になりません（Ctrl+H）</source>
        <translation>Shows a room whose colour can be decided next. A game with a hint sets no best time (Ctrl+H)</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Perolanth問題|Perolanth*.txt|Perolanth問題(中)|PerolanthG*.txt|Perolanth問題(大)|PerolanthH*.txt|Perolanth問題(特大)|PerolanthS*.txt|すべて|*.*</source>
        <translation>Perolanth problem|Perolanth*.txt|Perolanth problem (medium)|PerolanthG*.txt|Perolanth problem (large)|PerolanthH*.txt|Perolanth problem (extra large)|PerolanthS*.txt|All files|*.*</translation>
    </message>
    <message>
        <source>Perolanth|Perolanth*.txt|Perolanth(中)|PerolanthG*.txt|Perolanth(大)|PerolanthH*.txt|Perolanth(特大)|PerolanthS*.txt|すべて|*.*</source>
        <translation>Perolanth|Perolanth*.txt|Perolanth (medium)|PerolanthG*.txt|Perolanth (large)|PerolanthH*.txt|Perolanth (extra large)|PerolanthS*.txt|All files|*.*</translation>
    </message>
    <message>
        <source>選んでください</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>問題編集</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>パズルを解く</source>
        <translation>Solve</translation>
    </message>
    <message>
        <source>線と記号で問題を作ります（Ctrl+1）</source>
        <translation>Makes a problem from lines and symbols (Ctrl+1)</translation>
    </message>
    <message>
        <source>問題を解きます（Ctrl+2）</source>
        <translation>Solves the problem (Ctrl+2)</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>このサイズを選びます（Alt+%1）</source>
        <translation>Chooses this size (Alt+%1)</translation>
    </message>
    <message>
        <source>問題</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>新規作成</source>
        <translation>New</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>問題を開きます（Ctrl+O）</source>
        <translation>Opens a problem (Ctrl+O)</translation>
    </message>
    <message>
        <source>空の盤から新しい問題を作ります（Ctrl+N）</source>
        <translation>Starts a new problem on an empty board (Ctrl+N)</translation>
    </message>
    <message>
        <source>問題を保存します（Ctrl+S）</source>
        <translation>Saves the problem (Ctrl+S)</translation>
    </message>
    <message>
        <source>パズル</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>開始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>続行</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>一手戻る</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>中断</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>問題または保存したゲームを開きます（Ctrl+O）</source>
        <translation>Opens a problem or a saved game (Ctrl+O)</translation>
    </message>
    <message>
        <source>最初から解き始めます（F2）</source>
        <translation>Starts solving from the beginning (F2)</translation>
    </message>
    <message>
        <source>中断したところから続けます（スペース）</source>
        <translation>Goes on from where the game was paused (Space)</translation>
    </message>
    <message>
        <source>最後の一手を取り消します（Ctrl+Z）</source>
        <translation>Takes back the last move (Ctrl+Z)</translation>
    </message>
    <message>
        <source>時計を止めます（スペース）</source>
        <translation>Stops the clock (Space)</translation>
    </message>
    <message>
        <source>解いている途中のゲームを保存します（Ctrl+S）</source>
        <translation>Saves the game being solved (Ctrl+S)</translation>
    </message>
    <message>
        <source>説明を見る</source>
        <translation>Show help</translation>
    </message>
    <message>
        <source>押している間，説明を表示する</source>
        <translation>Shows the help while held down</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>終了します（Ctrl+Q）</source>
        <translation>Quits (Ctrl+Q)</translation>
    </message>
</context>
<context>
    <name>TLanguageChoice</name>
    <message>
        <source>自動</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>デスクトップの言語にします</source>
        <translation>Uses the desktop&apos;s language</translation>
    </message>
    <message>
        <source>表示の言語を選びます。次に起動したときから変わります</source>
        <translation>Chooses the window&apos;s language; it changes at the next start</translation>
    </message>
    <message>
        <source>言語の選択を保存できません：「%1」に書き込めません</source>
        <translation>The language chosen cannot be kept: “%1” cannot be written</translation>
    </message>
</context>
<context>
    <name>TPictureExport</name>
    <message>
        <source>問題の画像</source>
        <translation>Picture of the problem</translation>
    </message>
    <message>
        <source>解答つきの画像</source>
        <translation>Picture with the solution</translation>
    </message>
    <message>
        <source>解答を求めています…</source>
        <translation>Finding the solution…</translation>
    </message>
    <message>
        <source>解が一つに決まらないので，解答つきの画像は作れません</source>
        <translation>The problem has no single solution, so there is no picture with the solution</translation>
    </message>
    <message>
        <source>マスのサイズ（ドット）</source>
        <translation>Cell size (pixels)</translation>
    </message>
    <message>
        <source>「%1」はすでにあります．置き換えますか ? </source>
        <translation>“%1” already exists. Replace it? </translation>
    </message>
    <message>
        <source>画像を書き込みました：</source>
        <translation>Picture written: </translation>
    </message>
    <message>
        <source>画像を書き込めませんでした：</source>
        <translation>The picture could not be written: </translation>
    </message>
</context>
<context>
    <name>TPuzzleSupply</name>
    <message>
        <source>新しいパズル</source>
        <translation>New puzzle</translation>
    </message>
    <message>
        <source>サイズとレベルを選んで新しいパズルを作り，解けるように開きます（Ctrl+Shift+N）</source>
        <translation>Makes a new puzzle of a chosen size and level and opens it ready to solve (Ctrl+Shift+N)</translation>
    </message>
    <message>
        <source>問題集</source>
        <translation>Collection</translation>
    </message>
    <message>
        <source>用意された問題から選んで，解けるように開きます（Ctrl+Shift+O）</source>
        <translation>Opens one of the problems supplied, ready to solve (Ctrl+Shift+O)</translation>
    </message>
    <message>
        <source>パズルを作っています…</source>
        <translation>Making a puzzle…</translation>
    </message>
</context>
<context>
    <name>TResumeCommand</name>
    <message>
        <source>続きから</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>中断したゲームを選んで続けます（Ctrl+Shift+R）</source>
        <translation>Goes on with an unfinished game of your choice (Ctrl+Shift+R)</translation>
    </message>
</context>
<context>
    <name>TSymbolList</name>
    <message>
        <source>記号を消す（0）</source>
        <translation>Clear the symbol (0)</translation>
    </message>
    <message>
        <source>記号を消す</source>
        <translation>Clear the symbol</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>使い方: perolanth [ファイル]
問題を作り，時間を計って解くパズルのウィンドウを開きます。
ファイルを指定すると，保存ゲームは解くために，問題は編集のために開きます。

  --help            この説明を表示する
  --version         バージョンを表示する
</source>
        <translation>Usage: perolanth [FILE]
Opens the window of a puzzle to draw problems and to solve them against the clock.
A FILE given is opened: a saved game for solving, a problem for editing.

  --help            show this help
  --version         show the version
</translation>
    </message>
</context>
</TS>
