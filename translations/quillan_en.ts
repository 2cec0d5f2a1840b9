<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AutoPlayControls</name>
    <message>
        <source>取消托管</source>
        <translation>Stop auto-play</translation>
    </message>
</context>
<context>
    <name>AvatarTips</name>
    <message>
        <source>点击详细查看</source>
        <translation>Click for details</translation>
    </message>
    <message>
        <source>点击修改属性</source>
        <translation>Click to edit the personality</translation>
    </message>
    <message>
        <source>

总分数:&#x3000;%1
总局数:&#x3000;%2
胜局数:&#x3000;%3
败局数:&#x3000;%4
胜&#x3000;率:&#x3000;%5%
挖坑率:&#x3000;%6%</source>
        <translation>

Total score: %1
Deals: %2
Won: %3
Lost: %4
Win rate: %5%
Dig rate: %6%</translation>
    </message>
    <message>
        <source>
出牌速度:%1
保守度:&#x3000;%2
合作度:&#x3000;%3
随机度:&#x3000;%4</source>
        <translation>
Speed: %1
Caution: %2
Teamwork: %3
Randomness: %4</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>关于Quillan</source>
        <translation>About Quillan</translation>
    </message>
    <message>
        <source>挖坑 — 三人扑克牌游戏</source>
        <translation>Dig the Pit, a card game for three</translation>
    </message>
    <message>
        <source>三人挖坑 · 宝鸡挖坑</source>
        <translation>Three-Player Pit · Baoji Pit</translation>
    </message>
    <message>
        <source>作者: Quillan 开发组</source>
        <translation>By the Quillan developers</translation>
    </message>
    <message>
        <source>反馈: github.com/quillan-game</source>
        <translation>github.com/quillan-game</translation>
    </message>
    <message>
        <source>访问主页</source>
        <translation>Home page</translation>
    </message>
    <message>
        <source>联系方式</source>
        <translation>Contact</translation>
    </message>
</context>
<context>
    <name>CAddPlayerDlg</name>
    <message>
        <source>添加新玩家</source>
        <translation>Add New Player</translation>
    </message>
    <message>
        <source>编辑玩家</source>
        <translation>Edit Player</translation>
    </message>
    <message>
        <source>玩家昵称：</source>
        <translation>Nickname:</translation>
    </message>
    <message>
        <source>玩家头像：</source>
        <translation>Avatar:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CEditVPDlg</name>
    <message>
        <source>出牌速度：</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>保  守  度：</source>
        <translation>Caution:</translation>
    </message>
    <message>
        <source>合  作  度：</source>
        <translation>Teamwork:</translation>
    </message>
    <message>
        <source>随  机  度：</source>
        <translation>Randomness:</translation>
    </message>
    <message>
        <source>新建虚拟玩家</source>
        <translation>New Virtual Player</translation>
    </message>
    <message>
        <source>编辑虚拟玩家</source>
        <translation>Edit Virtual Player</translation>
    </message>
    <message>
        <source>昵称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>头像：</source>
        <translation>Avatar:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CGameLevelDlg</name>
    <message>
        <source>欢迎</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>挖坑底分</source>
        <translation>Base score</translation>
    </message>
    <message>
        <source>游戏类型</source>
        <translation>Game type</translation>
    </message>
    <message>
        <source>新游戏</source>
        <translation>New Game</translation>
    </message>
    <message>
        <source>初级 1分</source>
        <translation>Beginner, 1 point</translation>
    </message>
    <message>
        <source>中级 10分</source>
        <translation>Intermediate, 10 points</translation>
    </message>
    <message>
        <source>高级100分</source>
        <translation>Advanced, 100 points</translation>
    </message>
    <message>
        <source>三人挖坑</source>
        <translation>Three-Player Pit</translation>
    </message>
    <message>
        <source>宝鸡挖坑</source>
        <translation>Baoji Pit</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>切换玩家</source>
        <translation>Switch Player</translation>
    </message>
    <message>
        <source>玩家头像 (切换玩家)</source>
        <translation>Player avatar (switch player)</translation>
    </message>
</context>
<context>
    <name>CGameOverDlg</name>
    <message>
        <source>本局得分</source>
        <translation>Deal Score</translation>
    </message>
    <message>
        <source>再玩一局</source>
        <translation>Again</translation>
    </message>
    <message>
        <source>不玩了</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>头像 %1</source>
        <translation>Avatar of %1</translation>
    </message>
</context>
<context>
    <name>CHPDlg</name>
    <message>
        <source>选择玩家</source>
        <translation>Choose Player</translation>
    </message>
    <message>
        <source>玩家</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>总分</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>添加玩家</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>编辑玩家</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>记录清零</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>删除玩家</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>玩家数量不能超过100！</source>
        <translation>There can be no more than 100 players!</translation>
    </message>
    <message>
        <source>清除后不能恢复！
要继续吗?</source>
        <translation>A cleared record cannot be restored!
Do you want to go on?</translation>
    </message>
    <message>
        <source>删除后不能恢复！
要继续吗?</source>
        <translation>A deleted player cannot be restored!
Do you want to go on?</translation>
    </message>
    <message>
        <source>玩家列表</source>
        <translation>Players</translation>
    </message>
</context>
<context>
    <name>CHistoryDlg</name>
    <message>
        <source>牌局记录</source>
        <translation>Deal History</translation>
    </message>
    <message>
        <source>游戏类型:</source>
        <translation>Game type:</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>回放(&amp;R)</source>
        <translation>&amp;Replay</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>还没有牌局记录</source>
        <translation>No deals recorded yet</translation>
    </message>
    <message numerus="yes">
        <source>共 %n 局</source>
        <translation>
            <numerusform>%n deal</numerusform>
            <numerusform>%n deals</numerusform>
        </translation>
    </message>
    <message>
        <source>这一局的记录无法读取。</source>
        <translation>This deal&apos;s record cannot be read.</translation>
    </message>
</context>
<context>
    <name>CMorvelApp</name>
    <message>
        <source>加载%1失败！</source>
        <translation>Could not load %1!</translation>
    </message>
    <message>
        <source>无法启动：没有只属于本用户的文件夹来存放运行锁。
%1</source>
        <translation>Cannot start: there is no folder of this user alone to keep the lock that lets the game run only once.
%1</translation>
    </message>
    <message>
        <source>Quillan 正在启动，请稍候。</source>
        <translation>Quillan is starting; please wait a moment.</translation>
    </message>
    <message>
        <source>Quillan 已在另一个会话或终端中运行，用的是同一个数据文件夹：
%1
无法把它的窗口调到这里。请先关闭那一个 Quillan，再启动。</source>
        <translation>Quillan is already running in another session or terminal, with the same data folder:
%1
Its window cannot be brought here. Close that Quillan first, then start it again.</translation>
    </message>
    <message>
        <source>Quillan 已在运行，但没有回应，无法把它的窗口调到前面。</source>
        <translation>Quillan is already running but does not answer, so its window cannot be brought to the front.</translation>
    </message>
    <message>
        <source>无法启动：无法锁定数据文件夹，以免两个 Quillan 同时改写同一份记录。
%1</source>
        <translation>Cannot start: the data folder cannot be locked, and without the lock two copies of Quillan could overwrite each other&apos;s records.
%1</translation>
    </message>
</context>
<context>
    <name>CMorvelDlg</name>
    <message>
        <source>不叫</source>
        <translation>No Bid</translation>
    </message>
    <message>
        <source>1分</source>
        <translation>1 Point</translation>
    </message>
    <message>
        <source>2分</source>
        <translation>2 Points</translation>
    </message>
    <message>
        <source>3分</source>
        <translation>3 Points</translation>
    </message>
    <message>
        <source>不出</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>出牌</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>全局热键注册失败!</source>
        <translation>Could not register the boss key!</translation>
    </message>
    <message>
        <source>头像 %1</source>
        <translation>Avatar of %1</translation>
    </message>
    <message>
        <source>正在连接 %1 ……</source>
        <translation>Connecting to %1…</translation>
    </message>
    <message>
        <source>网络对战</source>
        <translation>Network Play</translation>
    </message>
    <message>
        <source>这一局还没打完，离开后由电脑替你打完。
真的要离开牌桌吗？</source>
        <translation>This deal is not over; the computer will play it out for you.
Leave the table?</translation>
    </message>
    <message>
        <source>牌桌 %1</source>
        <translation>Table %1</translation>
    </message>
    <message>
        <source>正在入座……</source>
        <translation>Sitting down…</translation>
    </message>
    <message>
        <source>牌桌号 %1</source>
        <translation>Table code %1</translation>
    </message>
    <message>
        <source>：告诉朋友这个号码；按「开局」马上开始，空座由电脑来打</source>
        <translation>: tell your friends this code; Start Deal begins at once, with the computer in the empty seats</translation>
    </message>
</context>
<context>
    <name>COptionDlg</name>
    <message>
        <source>选项</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>牌背图案</source>
        <translation>Card back</translation>
    </message>
    <message>
        <source>效果</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>老板键</source>
        <translation>Boss key</translation>
    </message>
    <message>
        <source>将牌由大到小排列(&amp;B)</source>
        <translation>&amp;Big cards first</translation>
    </message>
    <message>
        <source>顺时针出牌(&amp;C)</source>
        <translation>&amp;Clockwise play</translation>
    </message>
    <message>
        <source>音效(&amp;S)</source>
        <translation>&amp;Sound effects</translation>
    </message>
    <message>
        <source>背景色</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>动画帧数
0～10</source>
        <translation>Motion
0 to 10</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>注册热键失败！</source>
        <translation>Could not register the hot key!</translation>
    </message>
    <message>
        <source>动画帧数</source>
        <translation>Motion steps</translation>
    </message>
</context>
<context>
    <name>CReplayDlg</name>
    <message>
        <source>慢</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>快</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>牌局回放</source>
        <translation>Deal Replay</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>自动播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>自动播放的速度</source>
        <translation>Speed of the automatic play</translation>
    </message>
    <message>
        <source>退出回放</source>
        <translation>End Replay</translation>
    </message>
    <message>
        <source>第 %1 / %2 步</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>    记录与规则不符: %1</source>
        <translation>    The record breaks the rules: %1</translation>
    </message>
    <message>
        <source>发牌
%1 首先叫分</source>
        <translation>Dealt
%1 bids first</translation>
    </message>
    <message>
        <source>%1
不叫</source>
        <translation>%1
No bid</translation>
    </message>
    <message>
        <source>%1
叫 %2 分</source>
        <translation>%1
bids %2</translation>
    </message>
    <message>
        <source>%1
挖坑, 拿走底牌</source>
        <translation>%1
digs and takes the bottom</translation>
    </message>
    <message>
        <source>%1
出牌: %2</source>
        <translation>%1
plays: %2</translation>
    </message>
    <message>
        <source>%1
不出</source>
        <translation>%1
passes</translation>
    </message>
    <message>
        <source>%1
认输</source>
        <translation>%1
gave up</translation>
    </message>
    <message>
        <source>获胜者:
%1
</source>
        <translation>Winner:
%1
</translation>
    </message>
    <message>
        <source>获胜者:
%1
%2</source>
        <translation>Winners:
%1
%2</translation>
    </message>
</context>
<context>
    <name>CStatsDlg</name>
    <message>
        <source>总分走势</source>
        <translation>Running score</translation>
    </message>
    <message>
        <source>累计得分</source>
        <translation>Total score</translation>
    </message>
    <message>
        <source>局数</source>
        <translation>Deals</translation>
    </message>
    <message>
        <source>胜率 (%)</source>
        <translation>Win rate (%)</translation>
    </message>
    <message>
        <source>挖坑时</source>
        <translation>As digger</translation>
    </message>
    <message>
        <source>守坑时</source>
        <translation>As defender</translation>
    </message>
    <message>
        <source>对各虚拟玩家的胜负</source>
        <translation>Results against each opponent</translation>
    </message>
    <message>
        <source>其他</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>胜</source>
        <translation>Won</translation>
    </message>
    <message>
        <source>负</source>
        <translation>Lost</translation>
    </message>
    <message>
        <source>挖坑者的叫分</source>
        <translation>The digger&apos;s bid</translation>
    </message>
    <message>
        <source>我挖坑</source>
        <translation>I dug</translation>
    </message>
    <message>
        <source>对手挖坑</source>
        <translation>An opponent dug</translation>
    </message>
    <message>
        <source>1 分</source>
        <translation>1 Point</translation>
    </message>
    <message>
        <source>2 分</source>
        <translation>2 Points</translation>
    </message>
    <message>
        <source>3 分</source>
        <translation>3 Points</translation>
    </message>
    <message>
        <source>统计</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>%1 还没有牌局记录。</source>
        <translation>%1 has no deals recorded yet.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1 — 局数: %2 (%3 %4, %5 %6), 胜: %7, 累计得分: %8</source>
        <translation>%1 — deals: %2 (%3 %4, %5 %6), won: %7, total score: %8</translation>
    </message>
    <message>
        <source>无牌局</source>
        <translation>no deals</translation>
    </message>
    <message>
        <source>复盘: 每局失去的胜率 (%)</source>
        <translation>Review: Winning Chance Lost per Deal (%)</translation>
    </message>
    <message>
        <source>失去的胜率</source>
        <translation>Chance lost</translation>
    </message>
    <message>
        <source>复盘过的局</source>
        <translation>Reviewed deals</translation>
    </message>
    <message>
        <source>还没有复盘过的牌局</source>
        <translation>No deals reviewed yet</translation>
    </message>
</context>
<context>
    <name>CVPDlg</name>
    <message>
        <source>左侧</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右侧</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>中间</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>人类</source>
        <translation>Human</translation>
    </message>
    <message>
        <source>机器</source>
        <translation>Built-in</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>删除后不能恢复！
要继续吗?</source>
        <translation>This cannot be undone!
Do you want to go on?</translation>
    </message>
    <message>
        <source>虚拟玩家管理</source>
        <translation>Virtual Players</translation>
    </message>
    <message>
        <source>昵称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Seat</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>总分数</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>总局数</source>
        <translation>Deals</translation>
    </message>
    <message>
        <source>胜</source>
        <translation>Won</translation>
    </message>
    <message>
        <source>败</source>
        <translation>Lost</translation>
    </message>
    <message>
        <source>胜率</source>
        <translation>Win %</translation>
    </message>
    <message>
        <source>挖坑率</source>
        <translation>Dig %</translation>
    </message>
    <message>
        <source>出牌速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>保守度</source>
        <translation>Caution</translation>
    </message>
    <message>
        <source>合作度</source>
        <translation>Teamwork</translation>
    </message>
    <message>
        <source>随机度</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>玩家位置</source>
        <translation>Seats</translation>
    </message>
    <message>
        <source>自定义虚拟玩家</source>
        <translation>Custom virtual players</translation>
    </message>
    <message>
        <source>设为左侧玩家(&amp;L)</source>
        <translation>Seat on &amp;Left</translation>
    </message>
    <message>
        <source>设为右侧玩家(&amp;R)</source>
        <translation>Seat on &amp;Right</translation>
    </message>
    <message>
        <source>新建(&amp;A)</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>删除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>自动随机更换虚拟玩家</source>
        <translation>Random opponents</translation>
    </message>
    <message>
        <source>清除所有虚拟玩家记录</source>
        <translation>Clear All Records</translation>
    </message>
    <message>
        <source>关闭(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>本局结束之后才能更换对手</source>
        <translation>Opponents can be changed only when this deal is over.</translation>
    </message>
    <message>
        <source>人类玩家不能放置到两边</source>
        <translation>A human player cannot sit at either side.</translation>
    </message>
    <message>
        <source>在这里不能修改人类玩家，请点击“新游戏”菜单进行修改！</source>
        <translation>Human players cannot be edited here; please use the “New Game” menu item!</translation>
    </message>
    <message>
        <source>系统虚拟玩家是不能被修改和删除的！</source>
        <translation>Built-in virtual players cannot be edited or deleted!</translation>
    </message>
    <message>
        <source>本局结束之后才能删除玩家</source>
        <translation>Players can be deleted only when this deal is over.</translation>
    </message>
    <message>
        <source>在这里不能删除人类玩家，请点击“新游戏”菜单进行删除！</source>
        <translation>Human players cannot be deleted here; please use the “New Game” menu item!</translation>
    </message>
    <message>
        <source>请设定左右两侧玩家，才能进行游戏</source>
        <translation>Please seat players on the left and on the right before you play.</translation>
    </message>
    <message>
        <source>请设定左侧玩家，才能进行游戏</source>
        <translation>Please seat a player on the left before you play.</translation>
    </message>
    <message>
        <source>请设定右侧玩家，才能进行游戏</source>
        <translation>Please seat a player on the right before you play.</translation>
    </message>
    <message>
        <source>虚拟玩家列表</source>
        <translation>Virtual players</translation>
    </message>
    <message>
        <source>正在牌桌上的玩家不能删除，请先为这一侧设定别的玩家</source>
        <translation>A player at the table cannot be deleted: set another player for that side first</translation>
    </message>
</context>
<context>
    <name>CardTracker</name>
    <message>
        <source>记牌器</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>记牌器: 每种牌还有几张没见过 (Ctrl+R)</source>
        <translation>Card tracker: how many cards of each rank you have not seen yet (Ctrl+R)</translation>
    </message>
</context>
<context>
    <name>ChanceBar</name>
    <message>
        <source>胜率 %1</source>
        <translation>Win %1</translation>
    </message>
</context>
<context>
    <name>DealKeeper</name>
    <message>
        <source>保存它的文件来自另一个版本的 Quillan</source>
        <translation>the file that kept it comes from another version of Quillan</translation>
    </message>
    <message>
        <source>保存它的文件已损坏</source>
        <translation>the file that kept it is damaged</translation>
    </message>
    <message>
        <source>上次有一局牌没有打完，它无法继续：%1。</source>
        <translation>A deal was left unfinished last time and cannot be resumed: %1.</translation>
    </message>
    <message>
        <source>这一局按认输计分，和中途退出一样：%1 扣 %2 分。</source>
        <translation>It counts as a forfeit, as leaving a deal does: %1 loses %2 points.</translation>
    </message>
    <message>
        <source>找不到这一局的玩家，没有计分。</source>
        <translation>Its player cannot be found, so nothing was counted.</translation>
    </message>
    <message>
        <source>该文件已保留为：
%1</source>
        <translation>The file has been kept as:
%1</translation>
    </message>
    <message>
        <source>无法保存进行中的牌局：
%1
原因：%2
游戏继续；如果游戏意外中止，这一局将无法继续。</source>
        <translation>The deal in progress cannot be saved:
%1
Reason: %2
The game goes on; if it stops unexpectedly, this deal cannot be resumed.</translation>
    </message>
    <message>
        <source>它的一位对手已不在虚拟玩家名单中</source>
        <translation>one of its opponents is no longer among the virtual players</translation>
    </message>
    <message>
        <source>它的玩家已不在玩家名单中</source>
        <translation>its player is no longer in the player list</translation>
    </message>
</context>
<context>
    <name>DealPlaysPanel</name>
    <message>
        <source>本局出牌</source>
        <translation>This Deal&apos;s Plays</translation>
    </message>
    <message>
        <source>这里按先后列出本局的每一次叫分、出牌和不出。</source>
        <translation>Every bid, play and pass of this deal is listed here in order.</translation>
    </message>
    <message>
        <source>轮</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>玩家</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>叫分/出牌</source>
        <translation>Bid / Play</translation>
    </message>
    <message>
        <source>叫分</source>
        <translation>Bidding</translation>
    </message>
    <message>
        <source>底牌</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>不叫</source>
        <translation>No bid</translation>
    </message>
    <message>
        <source>叫 %1 分</source>
        <translation>Bids %1</translation>
    </message>
    <message>
        <source>不出</source>
        <translation>Pass</translation>
    </message>
</context>
<context>
    <name>DesktopOpener</name>
    <message>
        <source>没有程序能打开这个文件。请手动打开：
%1</source>
        <translation>No program can open this file. Please open it yourself:
%1</translation>
    </message>
    <message>
        <source>没有程序能打开这个网址。请在浏览器中打开：
%1</source>
        <translation>No program can open this address. Please open it in a web browser:
%1</translation>
    </message>
</context>
<context>
    <name>HistoryListModel</name>
    <message>
        <source>认输</source>
        <translation>Gave up</translation>
    </message>
    <message>
        <source>胜</source>
        <translation>Won</translation>
    </message>
    <message>
        <source>负</source>
        <translation>Lost</translation>
    </message>
    <message>
        <source>宝鸡挖坑</source>
        <translation>Baoji Pit</translation>
    </message>
    <message>
        <source>三人挖坑</source>
        <translation>Three-Player Pit</translation>
    </message>
    <message>
        <source>中级</source>
        <translation>Intermediate</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>初级</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>等级</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>挖坑者</source>
        <translation>Digger</translation>
    </message>
    <message>
        <source>叫分</source>
        <translation>Bid</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>得分</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>复盘</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>%1 · 网络</source>
        <translation>%1 · Network</translation>
    </message>
</context>
<context>
    <name>HistoryNotice</name>
    <message>
        <source>牌局记录文件已损坏，无法读取其中的牌局。</source>
        <translation>The deal history file is damaged; its deals cannot be read.</translation>
    </message>
    <message>
        <source>牌局记录文件由更新版本的程序写成，这里无法显示其中的牌局。</source>
        <translation>The deal history file was written by a newer version of the program; its deals cannot be shown here.</translation>
    </message>
    <message numerus="yes">
        <source>有 %n 局的记录已损坏，无法显示。</source>
        <translation>
            <numerusform>%n deal cannot be shown: its record is damaged.</numerusform>
            <numerusform>%n deals cannot be shown: their records are damaged.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HotKeyEdit</name>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>KeyboardPlay</name>
    <message>
        <source>快捷键 %1</source>
        <translation>Key: %1</translation>
    </message>
    <message>
        <source>Backspace 或 P</source>
        <translation>Backspace or P</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>新的语言将在下次启动游戏时生效。</source>
        <translation>The new language takes effect the next time the game starts.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>消息</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>是(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>否(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>NetworkDlg</name>
    <message>
        <source>网络对战</source>
        <translation>Network Play</translation>
    </message>
    <message>
        <source>服务器:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>你的名字:</source>
        <translation>Your name:</translation>
    </message>
    <message>
        <source>开一张新牌桌</source>
        <translation>Open a new table</translation>
    </message>
    <message>
        <source>三人挖坑</source>
        <translation>Three-Player Pit</translation>
    </message>
    <message>
        <source>宝鸡挖坑</source>
        <translation>Baoji Pit</translation>
    </message>
    <message>
        <source>初级 1分</source>
        <translation>Beginner, 1 point</translation>
    </message>
    <message>
        <source>中级 10分</source>
        <translation>Intermediate, 10 points</translation>
    </message>
    <message>
        <source>高级 100分</source>
        <translation>Advanced, 100 points</translation>
    </message>
    <message>
        <source>不限</source>
        <translation>No limit</translation>
    </message>
    <message>
        <source>马上开始，空座由电脑来打</source>
        <translation>Start at once, the computer plays the empty seats</translation>
    </message>
    <message>
        <source>游戏:</source>
        <translation>Game:</translation>
    </message>
    <message>
        <source>级别:</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>局数:</source>
        <translation>Deals:</translation>
    </message>
    <message>
        <source>坐到朋友的牌桌</source>
        <translation>Sit at a friend&apos;s table</translation>
    </message>
    <message>
        <source>牌桌号:</source>
        <translation>Table code:</translation>
    </message>
    <message>
        <source>入座</source>
        <translation>Sit Down</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>服务器的地址不对：写成 主机:端口，或 ws:// 或 wss:// 开头的地址。</source>
        <translation>That is not a server address: write host:port, or an address starting with ws:// or wss://.</translation>
    </message>
    <message>
        <source>请填写朋友告诉你的牌桌号。</source>
        <translation>Please enter the table code your friend gave you.</translation>
    </message>
</context>
<context>
    <name>NetworkTable</name>
    <message>
        <source>牌桌的局数打完了。</source>
        <translation>The table has played all its deals.</translation>
    </message>
    <message>
        <source>牌桌上已经没有别的玩家了。</source>
        <translation>Nobody else is left at the table.</translation>
    </message>
    <message>
        <source>牌桌的时间到了。</source>
        <translation>The table&apos;s time is up.</translation>
    </message>
    <message>
        <source>你离开了牌桌。</source>
        <translation>You left the table.</translation>
    </message>
    <message>
        <source>服务器关闭了。</source>
        <translation>The server has shut down.</translation>
    </message>
    <message>
        <source>牌桌关闭了。</source>
        <translation>The table has closed.</translation>
    </message>
    <message>
        <source>空座</source>
        <translation>Empty seat</translation>
    </message>
    <message>
        <source>电脑</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>玩家%1</source>
        <translation>Player %1</translation>
    </message>
    <message>
        <source>(断线)</source>
        <translation> (offline)</translation>
    </message>
    <message>
        <source>已重新连上服务器。</source>
        <translation>Connected to the server again.</translation>
    </message>
    <message>
        <source>牌局在你断线时打下去了：下一局开始时回到牌桌。</source>
        <translation>The deal went on while you were away: you are back at the table from the next deal.</translation>
    </message>
    <message>
        <source>这一局已经开始了：下一局开始时入座。</source>
        <translation>This deal has already started: you sit in from the next deal.</translation>
    </message>
    <message>
        <source>服务器拒绝了入座(%1)。</source>
        <translation>The server did not seat you (%1).</translation>
    </message>
    <message>
        <source>服务器没有接受这一手(%1 %2)：下一局开始时回到牌桌。</source>
        <translation>The server did not accept that move (%1 %2): you are back at the table from the next deal.</translation>
    </message>
    <message>
        <source>连不上服务器：%1</source>
        <translation>Cannot reach the server: %1</translation>
    </message>
    <message>
        <source>与服务器的连接断了。</source>
        <translation>The connection to the server was lost.</translation>
    </message>
    <message>
        <source>与服务器的连接断了，正在重新连接……</source>
        <translation>The connection to the server was lost; reconnecting…</translation>
    </message>
    <message>
        <source>服务器发来的牌不对：下一局开始时回到牌桌。</source>
        <translation>The server sent cards that do not fit: you are back at the table from the next deal.</translation>
    </message>
    <message>
        <source>牌桌和服务器对不上了：下一局开始时回到牌桌。</source>
        <translation>The table is out of step with the server: you are back at the table from the next deal.</translation>
    </message>
</context>
<context>
    <name>NicknameBox</name>
    <message>
        <source>玩家姓名不能为空！</source>
        <translation>The player needs a name!</translation>
    </message>
    <message>
        <source>玩家&quot;%1&quot;已存在，请重新添加！</source>
        <translation>There is already a player &quot;%1&quot;; please choose another name!</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>不叫</source>
        <translation>No Bid</translation>
    </message>
    <message>
        <source>1分</source>
        <translation>1 Point</translation>
    </message>
    <message>
        <source>2分</source>
        <translation>2 Points</translation>
    </message>
    <message>
        <source>3分</source>
        <translation>3 Points</translation>
    </message>
    <message>
        <source>不出</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>出牌</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>再玩一局</source>
        <translation>Again</translation>
    </message>
    <message>
        <source>不玩了</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>宝鸡挖坑</source>
        <translation>Baoji Pit</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>三人挖坑</source>
        <translation>Three-Player
Pit</translation>
    </message>
    <message>
        <source>初级 1分</source>
        <translation>Beginner
1 point</translation>
    </message>
    <message>
        <source>中级 10分</source>
        <translation>Intermediate
10 points</translation>
    </message>
    <message>
        <source>高级100分</source>
        <translation>Advanced
100 points</translation>
    </message>
    <message>
        <source>切换玩家</source>
        <translation>Switch Player</translation>
    </message>
    <message>
        <source>分</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>挖坑</source>
        <translation>Dig the Pit</translation>
    </message>
    <message>
        <source>本局得分</source>
        <translation>Deal Score</translation>
    </message>
    <message>
        <source>欢迎</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>挖坑底分</source>
        <translation>Base Score</translation>
    </message>
    <message>
        <source>游戏类型</source>
        <translation>Game Type</translation>
    </message>
    <message>
        <source>取消托管</source>
        <translation>Stop Auto</translation>
    </message>
</context>
<context>
    <name>ReplayDealPlays</name>
    <message>
        <source>本局出牌</source>
        <translation>This Deal&apos;s Plays</translation>
    </message>
</context>
<context>
    <name>ReplayReview</name>
    <message>
        <source>复盘</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>评判你在这一局里的每一个决定</source>
        <translation>Judge each of your decisions in this deal</translation>
    </message>
    <message>
        <source>复盘已取消。</source>
        <translation>Review cancelled.</translation>
    </message>
    <message>
        <source>这一局的记录无法复盘: %1</source>
        <translation>This deal&apos;s record cannot be reviewed: %1</translation>
    </message>
    <message>
        <source>正在复盘…</source>
        <translation>Reviewing…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>◀ 上一处失着</source>
        <translation>◀ Previous Slip</translation>
    </message>
    <message>
        <source>下一处失着 ▶</source>
        <translation>Next Slip ▶</translation>
    </message>
    <message>
        <source>上一个不够好的决定 (PgUp)</source>
        <translation>The previous decision that was not good (PgUp)</translation>
    </message>
    <message>
        <source>下一个不够好的决定 (PgDown)</source>
        <translation>The next decision that was not good (PgDown)</translation>
    </message>
    <message>
        <source>比最佳少得 %1 个底分 (多次发牌的平均)</source>
        <translation>%1 base scores less than the best (the mean over many deals of the unseen cards)</translation>
    </message>
    <message>
        <source>有的发牌太大, 没有算尽, 由电脑接着打完</source>
        <translation>Some deals were too big to solve to the end: the computer played them on</translation>
    </message>
    <message>
        <source>你的选择: %1</source>
        <translation>Your move: %1</translation>
    </message>
    <message>
        <source>最佳: 就是你的选择</source>
        <translation>Best: your move</translation>
    </message>
    <message>
        <source>最佳: %1</source>
        <translation>Best: %1</translation>
    </message>
    <message>
        <source>本局</source>
        <translation>This deal</translation>
    </message>
    <message>
        <source>这一局没有你的决定可以评判。</source>
        <translation>This deal has no decision of yours to judge.</translation>
    </message>
    <message numerus="yes">
        <source>%n 个决定</source>
        <translation>
            <numerusform>%n decision</numerusform>
            <numerusform>%n decisions</numerusform>
        </translation>
    </message>
    <message>
        <source>明牌打, 你方本可获胜</source>
        <translation>face up, your side could have won</translation>
    </message>
    <message>
        <source>明牌打, 你方也赢不了</source>
        <translation>face up, your side could not have won</translation>
    </message>
    <message>
        <source>共失胜率 %1 · %2</source>
        <translation>Chance lost: %1 · %2</translation>
    </message>
</context>
<context>
    <name>ReviewWords</name>
    <message>
        <source>好</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>欠佳</source>
        <translation>Inaccuracy</translation>
    </message>
    <message>
        <source>失误</source>
        <translation>Mistake</translation>
    </message>
    <message>
        <source>大错</source>
        <translation>Blunder</translation>
    </message>
    <message>
        <source>不叫</source>
        <translation>No bid</translation>
    </message>
    <message>
        <source>叫 %1 分</source>
        <translation>Bid %1</translation>
    </message>
    <message>
        <source>不出</source>
        <translation>Pass</translation>
    </message>
    <message numerus="yes">
        <source>%n 大错</source>
        <translation>
            <numerusform>%n blunder</numerusform>
            <numerusform>%n blunders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 失误</source>
        <translation>
            <numerusform>%n mistake</numerusform>
            <numerusform>%n mistakes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 欠佳</source>
        <translation>
            <numerusform>%n inaccuracy</numerusform>
            <numerusform>%n inaccuracies</numerusform>
        </translation>
    </message>
    <message>
        <source>全好</source>
        <translation>All good</translation>
    </message>
</context>
<context>
    <name>RulesTexts</name>
    <message>
        <source>点击发牌</source>
        <translation>Click to deal</translation>
    </message>
    <message>
        <source>发牌中...
每人16张牌
最后4张是底牌</source>
        <translation>Dealing...
16 cards each
The last 4 are the bottom</translation>
    </message>
    <message>
        <source>发牌中...
每人14张牌
最后4张是底牌</source>
        <translation>Dealing...
14 cards each
The last 4 are the bottom</translation>
    </message>
    <message>
        <source>拿红桃4一方首先叫分
叫分最高者定为挖坑者
并获得4张底牌</source>
        <translation>The holder of the 4 of hearts
bids first; highest bid digs
and takes the 4 bottom cards</translation>
    </message>
    <message>
        <source>拿红桃4者首先出牌.
请出牌
单击选择要出的牌
双击桌面空白处取消选择</source>
        <translation>The 4 of hearts&apos; holder
leads: your turn.
Click cards to choose them
Double-click to clear</translation>
    </message>
    <message>
        <source>请出牌
单击选择要出的牌
双击桌面空白处取消选择</source>
        <translation>Your turn
Click cards to choose them
Double-click to clear</translation>
    </message>
    <message>
        <source>1 分</source>
        <translation>1 Point</translation>
    </message>
    <message>
        <source>2 分</source>
        <translation>2 Points</translation>
    </message>
    <message>
        <source>3 分</source>
        <translation>3 Points</translation>
    </message>
    <message>
        <source>不叫</source>
        <translation>No Bid</translation>
    </message>
    <message>
        <source>不要</source>
        <translation>No thanks</translation>
    </message>
    <message>
        <source>过</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>算你狠</source>
        <translation>Nice one</translation>
    </message>
    <message>
        <source>要不起</source>
        <translation>Can&apos;t beat</translation>
    </message>
    <message>
        <source>你大</source>
        <translation>Too big</translation>
    </message>
    <message>
        <source>大牌</source>
        <translation>Big cards</translation>
    </message>
    <message>
        <source>不出</source>
        <translation>I pass</translation>
    </message>
    <message>
        <source>你先走</source>
        <translation>After you</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>PASS</translation>
    </message>
    <message>
        <source>呵呵</source>
        <translation>Heh heh</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>确定不出牌吗?</source>
        <translation>Really pass?</translation>
    </message>
    <message>
        <source>本局未结束，强行退出算认输，将被扣除6倍基础分，
真的要退出吗？</source>
        <translation>The deal is not over. Leaving now counts as giving up and costs six times the base score.
Do you really want to leave?</translation>
    </message>
    <message>
        <source>等待
%1
出牌 ...</source>
        <translation>Waiting for
%1
to play ...</translation>
    </message>
    <message>
        <source>获胜者:
%1
</source>
        <translation>Winner:
%1
</translation>
    </message>
    <message>
        <source>获胜者:
%1
%2</source>
        <translation>Winners:
%1
%2</translation>
    </message>
    <message>
        <source>托管中</source>
        <translation>Auto-play on</translation>
    </message>
    <message>
        <source>无人叫分: 首叫者1分挖坑</source>
        <translation>No bids: opener digs at 1</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>无法保留该文件（%1），它仍在：
%2
为了不覆盖它，本次的记录不会保存。</source>
        <translation>The file could not be kept aside (%1); it is still at:
%2
So that it is not overwritten, nothing of this session will be saved.</translation>
    </message>
    <message>
        <source>找不到存放记录的文件夹（没有 HOME 或 XDG_DATA_HOME），本次的玩家和战绩不会保存。</source>
        <translation>There is no folder for the records (neither HOME nor XDG_DATA_HOME is set); the players and results of this session will not be saved.</translation>
    </message>
    <message>
        <source>无法读取设置文件：
%1
原因：%2
本次使用默认设置；该文件保持原样，本次的记录不会保存。</source>
        <translation>Could not read the settings file:
%1
Reason: %2
The default settings are used; the file is left as it is, and nothing of this session will be saved.</translation>
    </message>
    <message>
        <source>设置文件已损坏，本次使用默认设置，原有的玩家和战绩没有读入。
</source>
        <translation>The settings file is damaged. The default settings are used; its players and results were not read.
</translation>
    </message>
    <message>
        <source>损坏的文件已保留为：
%1</source>
        <translation>The damaged file was kept as:
%1</translation>
    </message>
    <message>
        <source>设置文件中有些数值超出范围，已改为默认值。
</source>
        <translation>Some values in the settings file were out of range and were set to their defaults.
</translation>
    </message>
    <message>
        <source>修复前的文件已保留为：
%1</source>
        <translation>The file as it was before the repair was kept as:
%1</translation>
    </message>
    <message>
        <source>无法保存玩家记录：
%1
原因：%2
游戏继续，原来的文件保持不变。</source>
        <translation>Could not save the player records:
%1
Reason: %2
The game goes on; the previous file is unchanged.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 不是文件夹</source>
        <translation>%1 is not a folder</translation>
    </message>
    <message>
        <source>%1 不是只属于本用户的文件夹</source>
        <translation>%1 is not a folder of this user alone</translation>
    </message>
    <message>
        <source>没有可用的运行文件夹，也没有数据文件夹（未设置 HOME）</source>
        <translation>There is no runtime folder to use, and no data folder either (HOME is not set)</translation>
    </message>
    <message>
        <source>无法建立 %1</source>
        <translation>Could not create %1</translation>
    </message>
</context>
<context>
    <name>TableHistory</name>
    <message>
        <source>牌局记录文件已损坏，原文件已另存为:
%1
以后的牌局记入新建的记录文件。</source>
        <translation>The deal history file was damaged; it has been kept as:
%1
From now on the deals go into a new history file.</translation>
    </message>
    <message>
        <source>牌局记录文件由更新版本的程序写成，本程序不改动它，
本次的牌局不作记录。</source>
        <translation>The deal history file was written by a newer version of the game; it is left as it is,
and the deals of this session are not recorded.</translation>
    </message>
    <message>
        <source>牌局记录文件的位置上是别的文件，本程序不改动它，
本次的牌局不作记录。</source>
        <translation>Another file stands where the deal history belongs; it is left as it is,
and the deals of this session are not recorded.</translation>
    </message>
    <message>
        <source>这一局先留着，等下一局能写入时一并记入。</source>
        <translation>This deal is kept and will be recorded together with the next deal that can be written.</translation>
    </message>
    <message>
        <source>牌局记录文件已损坏，无法写入。</source>
        <translation>The deal history file is damaged and cannot be written.</translation>
    </message>
    <message>
        <source>牌局记录文件正被别的程序占用，暂时无法写入。</source>
        <translation>The deal history file is in use by another program and cannot be written just now.</translation>
    </message>
    <message>
        <source>磁盘已满，牌局记录无法写入。</source>
        <translation>The disk is full; the deal history cannot be written.</translation>
    </message>
    <message>
        <source>牌局记录文件或它所在的文件夹是只读的（或没有写入权限），牌局记录无法写入。</source>
        <translation>The deal history file or its folder is read-only (or may not be written by you); the deal history cannot be written.</translation>
    </message>
    <message>
        <source>写入牌局记录文件时出错。</source>
        <translation>Writing the deal history file failed.</translation>
    </message>
    <message>
        <source>还没有可以复盘的牌局: 打完一局, 它就记入牌局记录。</source>
        <translation>There is no deal to review yet: a deal goes into the deal history when it has been played.</translation>
    </message>
    <message>
        <source>上一局的记录无法读取。</source>
        <translation>The last deal&apos;s record cannot be read.</translation>
    </message>
</context>
<context>
    <name>TableMenu</name>
    <message>
        <source>游戏(&amp;N)</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>新游戏(&amp;N)...</source>
        <translation>&amp;New Game...</translation>
    </message>
    <message>
        <source>开局(&amp;S)</source>
        <translation>&amp;Start Deal</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>设置(&amp;S)</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>选项(&amp;O)...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>虚拟玩家管理(&amp;V)...</source>
        <translation>&amp;Virtual Players...</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>用户手册(&amp;M)</source>
        <translation>User &amp;Manual</translation>
    </message>
    <message>
        <source>查看新版本(&amp;N)...</source>
        <translation>Check for a &amp;New Version...</translation>
    </message>
    <message>
        <source>关于(&amp;A)...</source>
        <translation>&amp;About Quillan...</translation>
    </message>
    <message>
        <source>语言(&amp;L)</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>自动(&amp;A)</source>
        <translation>&amp;Automatic</translation>
    </message>
    <message>
        <source>中文(&amp;C)</source>
        <translation>中文 (&amp;Chinese)</translation>
    </message>
    <message>
        <source>English(&amp;E)</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <source>电脑不看牌(&amp;F)</source>
        <translation>&amp;Fair Computers</translation>
    </message>
    <message>
        <source>电脑强度(&amp;G)</source>
        <translation>Computer &amp;Strength</translation>
    </message>
    <message>
        <source>较弱(&amp;W)</source>
        <translation>&amp;Weaker</translation>
    </message>
    <message>
        <source>标准(&amp;N)</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>最强(&amp;B)</source>
        <translation>S&amp;trongest</translation>
    </message>
    <message>
        <source>托管(&amp;A)</source>
        <translation>&amp;Auto-Play</translation>
    </message>
    <message>
        <source>记牌器(&amp;R)</source>
        <translation>Card T&amp;racker</translation>
    </message>
    <message>
        <source>牌局记录(&amp;H)...</source>
        <translation>Deal &amp;History...</translation>
    </message>
    <message>
        <source>统计(&amp;T)...</source>
        <translation>S&amp;tatistics...</translation>
    </message>
    <message>
        <source>本局出牌(&amp;L)</source>
        <translation>This Deal&apos;s P&amp;lays</translation>
    </message>
    <message>
        <source>复盘上一局(&amp;V)...</source>
        <translation>Re&amp;view Last Deal...</translation>
    </message>
    <message>
        <source>你好</source>
        <translation>Hello</translation>
    </message>
    <message>
        <source>快点吧</source>
        <translation>Hurry up</translation>
    </message>
    <message>
        <source>好牌!</source>
        <translation>Nice play!</translation>
    </message>
    <message>
        <source>哈哈</source>
        <translation>Ha ha</translation>
    </message>
    <message>
        <source>不好意思</source>
        <translation>Sorry</translation>
    </message>
    <message>
        <source>再来一局</source>
        <translation>One more</translation>
    </message>
    <message>
        <source>谢谢</source>
        <translation>Thanks</translation>
    </message>
    <message>
        <source>再见</source>
        <translation>Bye</translation>
    </message>
    <message>
        <source>网络对战(&amp;W)...</source>
        <translation>Net&amp;work Play...</translation>
    </message>
    <message>
        <source>离开网络牌桌(&amp;Q)</source>
        <translation>Leave Network Ta&amp;ble</translation>
    </message>
    <message>
        <source>快捷短语(&amp;P)</source>
        <translation>Quick &amp;Phrases</translation>
    </message>
</context>
<context>
    <name>TableRenderer</name>
    <message>
        <source>游 戏 类 型:
</source>
        <translation>Game type:
</translation>
    </message>
    <message>
        <source>游 戏 类 型:  三人挖坑
</source>
        <translation>Game type:  Three-Player Pit
</translation>
    </message>
    <message>
        <source>游 戏 类 型:  宝鸡挖坑
</source>
        <translation>Game type:  Baoji Pit
</translation>
    </message>
    <message>
        <source>游 戏 等 级:  
</source>
        <translation>Level:  
</translation>
    </message>
    <message>
        <source>游 戏 等 级:  初级
</source>
        <translation>Level:  Beginner
</translation>
    </message>
    <message>
        <source>游 戏 等 级:  中级
</source>
        <translation>Level:  Intermediate
</translation>
    </message>
    <message>
        <source>游 戏 等 级:  高级
</source>
        <translation>Level:  Advanced
</translation>
    </message>
    <message>
        <source>挖 坑 底 分:
</source>
        <translation>Base score:
</translation>
    </message>
    <message>
        <source>挖 坑 底 分:  %1
</source>
        <translation>Base score:  %1
</translation>
    </message>
    <message>
        <source>挖 坑 分 数:  %1
</source>
        <translation>Bid:  %1
</translation>
    </message>
    <message>
        <source>挖 坑 分 数:
</source>
        <translation>Bid:
</translation>
    </message>
    <message>
        <source>挖 坑 玩 家:  </source>
        <translation>Digger:  </translation>
    </message>
    <message>
        <source>总分数: %1
总局数: %2
胜局数: %3
败局数: %4</source>
        <translation>Score: %1
Deals: %2
Won: %3
Lost: %4</translation>
    </message>
    <message>
        <source>剩&#x3000;余: %1</source>
        <translation>Cards left: %1</translation>
    </message>
</context>
</TS>
