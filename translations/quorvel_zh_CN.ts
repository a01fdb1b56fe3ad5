<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Announcer</name>
    <message>
        <source>%1. %2</source>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1，已选中</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>无法写入标准输出：%1</translation>
    </message>
    <message>
        <source>unknown option %1 (see --help)</source>
        <translation>未知选项 %1（参见 --help）</translation>
    </message>
    <message>
        <source>option %1 needs a value (see --help)</source>
        <translation>选项 %1 需要一个值（参见 --help）</translation>
    </message>
    <message>
        <source>option %1 needs a value, as in %2=VALUE (see --help)</source>
        <translation>选项 %1 需要一个值，如 %2=VALUE（参见 --help）</translation>
    </message>
    <message>
        <source>Quorvel Calculator, a small exact desktop calculator</source>
        <translation>Quorvel Calculator，一个小巧而精确的桌面计算器</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <translation>用法：%1 [选项]...</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>显示此帮助并退出</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>显示版本并退出</translation>
    </message>
    <message>
        <source>Qt&apos;s standard options are accepted and passed to Qt, with one or two leading dashes:</source>
        <translation>接受 Qt 的标准选项并传给 Qt，选项前可带一个或两个短横线：</translation>
    </message>
    <message>
        <source>(-style, -stylesheet and -qmljsdebugger also as -style=STYLE; see qt6options(7)).</source>
        <translation>（-style、-stylesheet 和 -qmljsdebugger 也可写作 -style=STYLE；参见 qt6options(7)）。</translation>
    </message>
    <message>
        <source>The calculator needs an X or Wayland display; without a desktop run it under
xvfb-run. The manual: man quorvel-calculator</source>
        <translation>计算器需要 X 或 Wayland 显示；没有桌面时请用 xvfb-run 运行它。
手册：man quorvel-calculator</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Memory in use</source>
        <translation>记忆已占用</translation>
    </message>
    <message>
        <source>Memory empty</source>
        <translation>记忆为空</translation>
    </message>
    <message>
        <source>Memory indicator</source>
        <translation>记忆指示灯</translation>
    </message>
    <message>
        <source>Double zero</source>
        <translation>双零</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translatorcomment>Word as in galculator (“Decimal point”), kcalc (“Decimal point”)</translatorcomment>
        <translation>小数点</translation>
    </message>
    <message>
        <source>Separator of the integer and fractional parts</source>
        <translation>整数部分与小数部分的分隔符</translation>
    </message>
    <message>
        <source>Add</source>
        <translatorcomment>Word as in gnome-calculator (“Add [+]”), kcalc (“Plus”)</translatorcomment>
        <translation>加法</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>等于</translation>
    </message>
    <message>
        <source>Calculate the result</source>
        <translatorcomment>Word as in gnome-calculator (“Calculate Result”)</translatorcomment>
        <translation>计算结果</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translatorcomment>Word as in galculator (“Change sign”)</translatorcomment>
        <translation>修改符号</translation>
    </message>
    <message>
        <source>Negative/positive numbers</source>
        <translation>负数/正数</translation>
    </message>
    <message>
        <source>Clear entry</source>
        <translation>清除输入</translation>
    </message>
    <message>
        <source>Clear the screen</source>
        <translatorcomment>Word as in galculator (“Clear display”), gnome-calculator (“Clear Display [Escape]”)</translatorcomment>
        <translation>清除显示</translation>
    </message>
    <message>
        <source>All clear</source>
        <translatorcomment>Word as in kcalc (“Clear all”)</translatorcomment>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Clear the screen and the memory</source>
        <translation>清除显示和记忆</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translatorcomment>Word as in gnome-calculator (“Subtract [-]”), kcalc (“Minus”)</translatorcomment>
        <translation>减法</translation>
    </message>
    <message>
        <source>Divide</source>
        <translatorcomment>Word as in galculator (“Divide”), gnome-calculator (“Divide [/]”), kcalc (“Division”)</translatorcomment>
        <translation>除法</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translatorcomment>Word as in gnome-calculator (“Multiply [*]”), kcalc (“Multiplication”)</translatorcomment>
        <translation>乘法</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translatorcomment>Word as in kcalc (“Memory clear”)</translatorcomment>
        <translation>清除记忆</translation>
    </message>
    <message>
        <source>Clear the memory</source>
        <translatorcomment>Word as in kcalc (“Memory clear”)</translatorcomment>
        <translation>清除记忆</translation>
    </message>
    <message>
        <source>Memory add</source>
        <translatorcomment>Word as in kcalc (“Add to memory”)</translatorcomment>
        <translation>加入记忆</translation>
    </message>
    <message>
        <source>Add to the memory</source>
        <translation>加到记忆中</translation>
    </message>
    <message>
        <source>Memory subtract</source>
        <translatorcomment>Word as in kcalc (“Subtract from memory”)</translatorcomment>
        <translation>从记忆中减去</translation>
    </message>
    <message>
        <source>Subtract from the memory</source>
        <translatorcomment>Word as in kcalc (“Subtract from memory”)</translatorcomment>
        <translation>从记忆中减去</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translatorcomment>Word as in kcalc (“Memory recall”)</translatorcomment>
        <translation>取出记忆</translation>
    </message>
    <message>
        <source>Show what the memory holds</source>
        <translation>显示记忆中的内容</translation>
    </message>
    <message>
        <source>Square root</source>
        <translatorcomment>Word as in galculator (“Square root”), gnome-calculator (“Square root (√)”), kcalc (“Square root”)</translatorcomment>
        <translation>平方根</translation>
    </message>
    <message>
        <source>Square root of the number</source>
        <translation>数的平方根</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translatorcomment>Word as in galculator (“Backspace”)</translatorcomment>
        <translation>退格</translation>
    </message>
    <message>
        <source>Delete the last digit</source>
        <translation>删除最后一位数字</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translatorcomment>Word as in galculator (“Factorial”), gnome-calculator (“Factorial [!]”), kcalc (“Factorial”)</translatorcomment>
        <translation>阶乘</translation>
    </message>
    <message>
        <source>Factorial of the number</source>
        <translation>数的阶乘</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translatorcomment>Word as in kcalc (“Reciprocal”)</translatorcomment>
        <translation>倒数</translation>
    </message>
    <message>
        <source>One divided by the number</source>
        <translation>用一除以该数</translation>
    </message>
    <message>
        <source>Root of any degree</source>
        <translation>任意次方根</translation>
    </message>
    <message>
        <source>Root of any degree of the number</source>
        <translation>数的任意次方根</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示屏</translation>
    </message>
    <message>
        <source>Power</source>
        <translatorcomment>Word as in galculator (“Power”), gnome-calculator (“Exponent [^ or **]”)</translatorcomment>
        <translation>乘方</translation>
    </message>
    <message>
        <source>Raise the number to any power</source>
        <translation>求数的任意次方</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translatorcomment>Word as in gnome-calculator (“Natural Logarithm”), kcalc (“Natural log”)</translatorcomment>
        <translation>自然对数</translation>
    </message>
    <message>
        <source>Natural logarithm of the number (to the base e)</source>
        <translation>数的自然对数（以 e 为底）</translation>
    </message>
    <message>
        <source>e to the power x</source>
        <translation>e 的 x 次方</translation>
    </message>
    <message>
        <source>Raise the number e to a power</source>
        <translation>求 e 的乘方</translation>
    </message>
    <message>
        <source>Percent</source>
        <translatorcomment>Word as in galculator (“Percent”), kcalc (“Percent”)</translatorcomment>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Express as a percentage</source>
        <translation>以百分比表示</translation>
    </message>
    <message>
        <source>Pi</source>
        <translatorcomment>Word as in gnome-calculator (“Pi [Ctrl+P]”), kcalc (“Pi”)</translatorcomment>
        <translation>圆周率</translation>
    </message>
    <message>
        <source>The number pi</source>
        <translation>圆周率 π</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translatorcomment>Word as in galculator (“Cosine”), gnome-calculator (“Cosine”), kcalc (“Cosine”)</translatorcomment>
        <translation>余弦</translation>
    </message>
    <message>
        <source>Find the cosine of the angle</source>
        <translation>求角的余弦</translation>
    </message>
    <message>
        <source>Sine</source>
        <translatorcomment>Word as in galculator (“Sine”), gnome-calculator (“Sine”), kcalc (“Sine”)</translatorcomment>
        <translation>正弦</translation>
    </message>
    <message>
        <source>Find the sine of the angle</source>
        <translation>求角的正弦</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translatorcomment>Word as in galculator (“Tangent”), gnome-calculator (“Tangent”), kcalc (“Tangent”)</translatorcomment>
        <translation>正切</translation>
    </message>
    <message>
        <source>Find the tangent of the angle</source>
        <translation>求角的正切</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>余切</translation>
    </message>
    <message>
        <source>Find the cotangent of the angle</source>
        <translation>求角的余切</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translatorcomment>Word as in kcalc (“Arc sine”)</translatorcomment>
        <translation>反正弦</translation>
    </message>
    <message>
        <source>Find the arc sine of the angle</source>
        <translation>求角的反正弦</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translatorcomment>Word as in kcalc (“Arc cosine”)</translatorcomment>
        <translation>反余弦</translation>
    </message>
    <message>
        <source>Find the arc cosine of the angle</source>
        <translation>求角的反余弦</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translatorcomment>Word as in kcalc (“Arc tangent”)</translatorcomment>
        <translation>反正切</translation>
    </message>
    <message>
        <source>Find the arc tangent of the angle</source>
        <translation>求角的反正切</translation>
    </message>
    <message>
        <source>Arc cotangent</source>
        <translation>反余切</translation>
    </message>
    <message>
        <source>Find the arc cotangent of the angle</source>
        <translation>求角的反余切</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translatorcomment>Word as in gnome-calculator (“Degrees”), kcalc (“&amp;Deg”)</translatorcomment>
        <translation>角度</translation>
    </message>
    <message>
        <source>Degrees mode</source>
        <translation>角度模式</translation>
    </message>
    <message>
        <source>Radians</source>
        <translatorcomment>Word as in gnome-calculator (“Radians”), kcalc (“&amp;Rad”)</translatorcomment>
        <translation>弧度</translation>
    </message>
    <message>
        <source>Radians mode</source>
        <translation>弧度模式</translation>
    </message>
    <message>
        <source>Grads</source>
        <translatorcomment>Word as in galculator (“_Gradians”); found within gnome-calculator (“gradian,gradians,grad”: “gradian,gradians,grad,百分度,梯度”)</translatorcomment>
        <translation>梯度</translation>
    </message>
    <message>
        <source>Grads mode</source>
        <translation>梯度模式</translation>
    </message>
</context>
<context>
    <name>Paste</name>
    <message>
        <source>Nothing to paste</source>
        <translation>没有可粘贴的内容</translation>
    </message>
    <message>
        <source>Too long</source>
        <translation>太长</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>不是数字</translation>
    </message>
    <message>
        <source>Out of range</source>
        <translation>超出范围</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>cannot open a display; without a desktop run: xvfb-run quorvel-calculator</source>
        <translation>无法打开显示；没有桌面时请运行：xvfb-run quorvel-calculator</translation>
    </message>
    <message>
        <source>%1 %2 is not a usable scale factor: give a number above 0 and at most 16, or unset it</source>
        <translation>%1 %2 不是可用的缩放因子：请给出大于 0 且不超过 16 的数，或取消该设置</translation>
    </message>
    <message>
        <source>%1 %2 is not a usable font resolution: give at most 1536 dots per inch, or unset it</source>
        <translation>%1 %2 不是可用的字体分辨率：请给出不超过 1536 点每英寸的值，或取消该设置</translation>
    </message>
</context>
</TS>
