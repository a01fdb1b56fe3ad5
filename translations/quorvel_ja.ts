<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Announcer</name>
    <message>
        <source>%1. %2</source>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1、選択済み</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>標準出力に書き込めません: %1</translation>
    </message>
    <message>
        <source>unknown option %1 (see --help)</source>
        <translation>不明なオプション %1 (--help を参照)</translation>
    </message>
    <message>
        <source>option %1 needs a value (see --help)</source>
        <translation>オプション %1 には値が必要です (--help を参照)</translation>
    </message>
    <message>
        <source>option %1 needs a value, as in %2=VALUE (see --help)</source>
        <translation>オプション %1 には値が必要です。例: %2=VALUE (--help を参照)</translation>
    </message>
    <message>
        <source>Quorvel Calculator, a small exact desktop calculator</source>
        <translation>Quorvel Calculator、小さく正確なデスクトップ電卓</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <translation>使い方: %1 [オプション]...</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>このヘルプを表示して終了する</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>バージョンを表示して終了する</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options are accepted and passed to Qt, with one or two leading dashes:</source>
        <translation>Qt の標準オプションを受け付け、Qt に渡します (先頭のダッシュは 1 つでも 2 つでも可):</translation>
    </message>
    <message>
        <source>(-style, -stylesheet and -qmljsdebugger also as -style=STYLE; see qt6options(7)).</source>
        <translation>(-style、-stylesheet、-qmljsdebugger は -style=STYLE の形も可。qt6options(7) を参照)。</translation>
    </message>
    <message>
        <source>The calculator needs an X or Wayland display; without a desktop run it under
xvfb-run. The manual: man quorvel-calculator</source>
        <translation>この電卓には X または Wayland のディスプレイが必要です。デスクトップがない場合は
xvfb-run で実行してください。マニュアル: man quorvel-calculator</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Memory in use</source>
        <translation>メモリ使用中</translation>
    </message>
    <message>
        <source>Memory empty</source>
        <translation>メモリは空</translation>
    </message>
    <message>
        <source>Memory indicator</source>
        <translation>メモリインジケーター</translation>
    </message>
    <message>
        <source>Double zero</source>
        <translation>ダブルゼロ</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translatorcomment>Word as in galculator (“Decimal point”), kcalc (“Decimal point”)</translatorcomment>
        <translation>小数点</translation>
    </message>
    <message>
        <source>Separator of the integer and fractional parts</source>
        <translation>整数部と小数部の区切り</translation>
    </message>
    <message>
        <source>Add</source>
        <translatorcomment>Word as in galculator (“Sum”), gnome-calculator (“Add [+]”), kcalc (“Plus”)</translatorcomment>
        <translation>加算</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>イコール</translation>
    </message>
    <message>
        <source>Calculate the result</source>
        <translation>結果を計算</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translatorcomment>Word as in kcalc (“Change sign”)</translatorcomment>
        <translation>符号の変更</translation>
    </message>
    <message>
        <source>Negative/positive numbers</source>
        <translation>負の数/正の数</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>入力をクリア</translation>
    </message>
    <message>
        <source>Clear the screen</source>
        <translatorcomment>Word as in gnome-calculator (“Clear Display [Escape]”)</translatorcomment>
        <translation>表示のクリア</translation>
    </message>
    <message>
        <source>All clear</source>
        <translatorcomment>Word as in kcalc (“Clear all”)</translatorcomment>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>Clear the screen and the memory</source>
        <translation>表示とメモリをクリア</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translatorcomment>Word as in galculator (“Subtract”), gnome-calculator (“Subtract [-]”), kcalc (“Minus”)</translatorcomment>
        <translation>減算</translation>
    </message>
    <message>
        <source>Divide</source>
        <translatorcomment>Word as in galculator (“Divide”), gnome-calculator (“Divide [/]”), kcalc (“Division”)</translatorcomment>
        <translation>除算</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translatorcomment>Word as in galculator (“Multiply”), gnome-calculator (“Multiply [*]”), kcalc (“Multiplication”)</translatorcomment>
        <translation>乗算</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translatorcomment>Word as in kcalc (“Memory clear”)</translatorcomment>
        <translation>メモリをクリア</translation>
    </message>
    <message>
        <source>Clear the memory</source>
        <translatorcomment>Word as in kcalc (“Memory clear”)</translatorcomment>
        <translation>メモリをクリア</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translation>メモリに加算</translation>
    </message>
    <message>
        <source>Add to the memory</source>
        <translatorcomment>Word as in kcalc (“Add to memory”)</translatorcomment>
        <translation>メモリに追加</translation>
    </message>
    <message>
        <source>Memory subtract</source>
        <translation>メモリから減算</translation>
    </message>
    <message>
        <source>Subtract from the memory</source>
        <translatorcomment>Word as in kcalc (“Subtract from memory”)</translatorcomment>
        <translation>メモリから控除</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translatorcomment>Word as in kcalc (“Memory recall”)</translatorcomment>
        <translation>メモリを呼び出し</translation>
    </message>
    <message>
        <source>Show what the memory holds</source>
        <translation>メモリの内容を表示</translation>
    </message>
    <message>
        <source>Square root</source>
        <translatorcomment>Word as in galculator (“Square root”), gnome-calculator (“Root [Ctrl+R]”), kcalc (“Square root”)</translatorcomment>
        <translation>平方根</translation>
    </message>
    <message>
        <source>Square root of the number</source>
        <translation>数の平方根</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translatorcomment>Word as in galculator (“Backspace”), kcalc (“Backspace”)</translatorcomment>
        <translation>バックスペース</translation>
    </message>
    <message>
        <source>Delete the last digit</source>
        <translation>最後の桁を削除</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translatorcomment>Word as in galculator (“Factorial”), gnome-calculator (“Factorial”), kcalc (“Factorial”)</translatorcomment>
        <translation>階乗</translation>
    </message>
    <message>
        <source>Factorial of the number</source>
        <translation>数の階乗</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translatorcomment>Word as in gnome-calculator (“Inverse”), kcalc (“Reciprocal”)</translatorcomment>
        <translation>逆数</translation>
    </message>
    <message>
        <source>One divided by the number</source>
        <translation>1 をその数で割る</translation>
    </message>
    <message>
        <source>Root of any degree</source>
        <translation>任意の累乗根</translation>
    </message>
    <message>
        <source>Root of any degree of the number</source>
        <translation>数の任意の累乗根</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>Power</source>
        <translatorcomment>Word as in galculator (“Power”)</translatorcomment>
        <translation>累乗</translation>
    </message>
    <message>
        <source>Raise the number to any power</source>
        <translation>数を任意の指数で累乗</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translatorcomment>Word as in galculator (“Natural logarithm (base: e)”), gnome-calculator (“Natural Logarithm”), kcalc (“Natural log”)</translatorcomment>
        <translation>自然対数</translation>
    </message>
    <message>
        <source>Natural logarithm of the number (to the base e)</source>
        <translation>数の自然対数 (底 e)</translation>
    </message>
    <message>
        <source>e to the power x</source>
        <translation>e の x 乗</translation>
    </message>
    <message>
        <source>Raise the number e to a power</source>
        <translation>e を累乗</translation>
    </message>
    <message>
        <source>Percent</source>
        <translatorcomment>Word as in kcalc (“Percent”)</translatorcomment>
        <translation>パーセント</translation>
    </message>
    <message>
        <source>Express as a percentage</source>
        <translation>百分率で表す</translation>
    </message>
    <message>
        <source>Pi</source>
        <translatorcomment>Word as in galculator (“Pi”), kcalc (“Pi”)</translatorcomment>
        <translation>円周率</translation>
    </message>
    <message>
        <source>The number pi</source>
        <translation>円周率 π</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translatorcomment>Word as in kcalc (“Cosine”)</translatorcomment>
        <translation>コサイン</translation>
    </message>
    <message>
        <source>Find the cosine of the angle</source>
        <translation>角のコサインを求める</translation>
    </message>
    <message>
        <source>Sine</source>
        <translatorcomment>Word as in kcalc (“Sine”)</translatorcomment>
        <translation>サイン</translation>
    </message>
    <message>
        <source>Find the sine of the angle</source>
        <translation>角のサインを求める</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translatorcomment>Word as in kcalc (“Tangent”)</translatorcomment>
        <translation>タンジェント</translation>
    </message>
    <message>
        <source>Find the tangent of the angle</source>
        <translation>角のタンジェントを求める</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>コタンジェント</translation>
    </message>
    <message>
        <source>Find the cotangent of the angle</source>
        <translation>角のコタンジェントを求める</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translatorcomment>Word as in kcalc (“Arc sine”)</translatorcomment>
        <translation>アークサイン</translation>
    </message>
    <message>
        <source>Find the arc sine of the angle</source>
        <translation>角のアークサインを求める</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translatorcomment>Word as in kcalc (“Arc cosine”)</translatorcomment>
        <translation>アークコサイン</translation>
    </message>
    <message>
        <source>Find the arc cosine of the angle</source>
        <translation>角のアークコサインを求める</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translatorcomment>Word as in kcalc (“Arc tangent”)</translatorcomment>
        <translation>アークタンジェント</translation>
    </message>
    <message>
        <source>Find the arc tangent of the angle</source>
        <translation>角のアークタンジェントを求める</translation>
    </message>
    <message>
        <source>Arc cotangent</source>
        <translation>アークコタンジェント</translation>
    </message>
    <message>
        <source>Find the arc cotangent of the angle</source>
        <translation>角のアークコタンジェントを求める</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translatorcomment>Word as in galculator (“D_egrees”)</translatorcomment>
        <translation>度</translation>
    </message>
    <message>
        <source>Degrees mode</source>
        <translation>度モード</translation>
    </message>
    <message>
        <source>Radians</source>
        <translatorcomment>Word as in galculator (“_Radians”), gnome-calculator (“Radians”); found within kcalc (“Degrees, radians or grads”: “度、ラジアン、グラード”)</translatorcomment>
        <translation>ラジアン</translation>
    </message>
    <message>
        <source>Radians mode</source>
        <translation>ラジアンモード</translation>
    </message>
    <message>
        <source>Grads</source>
        <translatorcomment>Word as in gnome-calculator (“Gradians”); found within kcalc (“Degrees, radians or grads”: “度、ラジアン、グラード”)</translatorcomment>
        <translation>グラード</translation>
    </message>
    <message>
        <source>Grads mode</source>
        <translation>グラードモード</translation>
    </message>
</context>
<context>
    <name>Paste</name>
    <message>
        <source>Nothing to paste</source>
        <translation>貼り付けるものがありません</translation>
    </message>
    <message>
        <source>Too long</source>
        <translation>長すぎます</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>数値ではありません</translation>
    </message>
    <message>
        <source>Out of range</source>
        <translation>範囲外です</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>cannot open a display; without a desktop run: xvfb-run quorvel-calculator</source>
        <translation>ディスプレイを開けません。デスクトップがない場合は次のように実行してください: xvfb-run quorvel-calculator</translation>
    </message>
    <message>
        <source>%1 %2 is not a usable scale factor: give a number above 0 and at most 16, or unset it</source>
        <translation>%1 %2 は使用できる拡大率ではありません。0 より大きく 16 以下の数を指定するか、設定を解除してください</translation>
    </message>
    <message>
        <source>%1 %2 is not a usable font resolution: give at most 1536 dots per inch, or unset it</source>
        <translation>%1 %2 は使用できるフォント解像度ではありません。1536 dpi 以下を指定するか、設定を解除してください</translation>
    </message>
</context>
</TS>
