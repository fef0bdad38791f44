<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Actions</name>
    <message>
        <source>生成代码</source>
        <translation>Generate code</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Save files</translation>
    </message>
    <message>
        <source>数据库连接设置</source>
        <translation>Database link settings</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>连接数据库</source>
        <translation>Connect to the database</translation>
    </message>
    <message>
        <source>初始化设置</source>
        <translation>Reset settings</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>数据表数 [ %1 ]</source>
        <translation>Tables [ %1 ]</translation>
    </message>
    <message>
        <source>下列文件已存在，内容与生成的代码不同：</source>
        <translation>These files exist and differ from the generated code:</translation>
    </message>
    <message>
        <source>替换这些文件吗？原文件将保存为 %1。</source>
        <translation>Replace them? The present files are kept as %1.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>（可合并）</source>
        <translation> (can be merged)</translation>
    </message>
    <message>
        <source>已合并您的修改：%1</source>
        <translation>Your edits were merged into %1</translation>
    </message>
    <message>
        <source>合并有 %2 处冲突，见文件中的冲突标记：%1</source>
        <translation>%2 conflicts left in %1, between conflict markers</translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation> (%1)</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>提示信息</source>
        <translation>Information</translation>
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
    <message>
        <source>合并(&amp;M)</source>
        <translation>&amp;Merge</translation>
    </message>
    <message>
        <source>替换(&amp;R)</source>
        <translation>&amp;Replace</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>scribant::ui::ControlsPage</name>
    <message>
        <source>生成控件的数量及位置</source>
        <translation>Controls placed: number and position</translation>
    </message>
    <message>
        <source>TLabel 个数:</source>
        <translation>TLabels:</translation>
    </message>
    <message>
        <source>Caption前导符:</source>
        <translation>Caption:</translation>
    </message>
    <message>
        <source>TEdit 个数:</source>
        <translation>TEdits:</translation>
    </message>
    <message>
        <source>Name = edt + 后缀符:</source>
        <translation>Name = edt + suffix:</translation>
    </message>
    <message>
        <source>TButton 个数:</source>
        <translation>TButtons:</translation>
    </message>
    <message>
        <source>Name  = btn + 后缀符:</source>
        <translation>Name = btn + suffix:</translation>
    </message>
    <message>
        <source>TAdoConnection个数:</source>
        <translation>TADOConnections:</translation>
    </message>
    <message>
        <source>Name = con + 后缀符:</source>
        <translation>Name = con + suffix:</translation>
    </message>
    <message>
        <source>TAdoQuery 个数:</source>
        <translation>TADOQueries:</translation>
    </message>
    <message>
        <source>Name = qry + 后缀符:</source>
        <translation>Name = qry + suffix:</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>1. 多个同类型控件生成位置: Left 相同, Top = Top * N (N 为第几个) </source>
        <translation>1. Controls of one type: the same Left, Top = Top * N (the N-th)</translation>
    </message>
    <message>
        <source>2. TEdit.Left  = TLabel.Left  +  设置值, TButton 固定为 400, 25 * N</source>
        <translation>2. TEdit.Left = TLabel.Left + Left+, TButton fixed at 400, 25 * N</translation>
    </message>
    <message>
        <source>3. TAdoQuery 默认与第一个TAdoConnection 连接</source>
        <translation>3. A TADOQuery uses the first TADOConnection</translation>
    </message>
</context>
<context>
    <name>scribant::ui::DatabasePage</name>
    <message>
        <source>数据库连接设置</source>
        <translation>Database connection</translation>
    </message>
    <message>
        <source>当前选择的数据表</source>
        <translation>Chosen table</translation>
    </message>
    <message>
        <source>表名:</source>
        <translation>Table:</translation>
    </message>
    <message>
        <source>连接数据库(&amp;L)</source>
        <translation>&amp;List tables</translation>
    </message>
    <message>
        <source>数据库连接设置(&amp;K)</source>
        <translation>Lin&amp;k settings</translation>
    </message>
    <message>
        <source>代码配置</source>
        <translation>Code settings</translation>
    </message>
    <message>
        <source>数据表维护（显示、添、更、删）模式</source>
        <translation>Show, insert, update, delete</translation>
    </message>
    <message>
        <source>单记录模式</source>
        <translation>One record</translation>
    </message>
    <message>
        <source>代码中使用的查询控件名称:</source>
        <translation>Query the methods use:</translation>
    </message>
    <message>
        <source>代码中使用的事务控件名称:</source>
        <translation>Connection for transactions:</translation>
    </message>
    <message>
        <source>生成查询、新增、修改、删除按钮</source>
        <translation>Buttons that run the methods</translation>
    </message>
    <message>
        <source>注：生成数据库代码时, 会自动生成与字段对应的TLabel和TEdit控件</source>
        <translation>Note: the table&apos;s methods come with a TLabel and a TEdit for each column</translation>
    </message>
</context>
<context>
    <name>scribant::ui::LinkEditorDialog</name>
    <message>
        <source>数据库连接设置</source>
        <translation>Database connection</translation>
    </message>
    <message>
        <source>提供程序:</source>
        <translation>Provider:</translation>
    </message>
    <message>
        <source>服务器:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>端口或实例:</source>
        <translation>Port or instance:</translation>
    </message>
    <message>
        <source>数据库:</source>
        <translation>Database:</translation>
    </message>
    <message>
        <source>用户名:</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>密码:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>保存密码(&amp;W)</source>
        <translation>Save pass&amp;word</translation>
    </message>
    <message>
        <source>测试连接(&amp;T)</source>
        <translation>&amp;Test connection</translation>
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
        <source>连接文件无法读取，以下为空白设置，确定后将重写该文件：
</source>
        <translation>The link file cannot be read. The settings below start blank; OK rewrites the file:
</translation>
    </message>
    <message>
        <source>正在连接…</source>
        <translation>Connecting…</translation>
    </message>
    <message>
        <source>连接失败：</source>
        <translation>Connection failed: </translation>
    </message>
    <message>
        <source>连接成功</source>
        <translation>Connected</translation>
    </message>
</context>
<context>
    <name>scribant::ui::MainWindow</name>
    <message>
        <source>工程设置(&amp;P)</source>
        <translation>&amp;Project</translation>
    </message>
    <message>
        <source>控件设置(&amp;C)</source>
        <translation>&amp;Controls</translation>
    </message>
    <message>
        <source>数据库设置(&amp;D)</source>
        <translation>&amp;Database</translation>
    </message>
    <message>
        <source>关闭(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>生成的代码尚未保存，确定放弃并关闭吗？</source>
        <translation>The generated code has not been saved. Discard it and close?</translation>
    </message>
</context>
<context>
    <name>scribant::ui::OperateGroup</name>
    <message>
        <source>操作中心</source>
        <translation>Generate and save</translation>
    </message>
    <message>
        <source>代码文件保存路径:</source>
        <translation>Save the code in:</translation>
    </message>
    <message>
        <source>保存代码(&amp;S)</source>
        <translation>&amp;Save code</translation>
    </message>
    <message>
        <source>生成代码(&amp;G)</source>
        <translation>&amp;Generate</translation>
    </message>
</context>
<context>
    <name>scribant::ui::ProjectPage</name>
    <message>
        <source>工程名称:</source>
        <translation>Project:</translation>
    </message>
    <message>
        <source>单元名称:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>窗体名称(Name):</source>
        <translation>Form name:</translation>
    </message>
    <message>
        <source>窗体标题(Caption):</source>
        <translation>Form caption:</translation>
    </message>
    <message>
        <source>添加引用单元：全局Uses区:</source>
        <translation>Interface uses:</translation>
    </message>
    <message>
        <source>添加引用单元：局部Uses区:</source>
        <translation>Implementation uses:</translation>
    </message>
    <message>
        <source>生成目标:</source>
        <translation>Target:</translation>
    </message>
</context>
<context>
    <name>scribant::ui::TableGroup</name>
    <message>
        <source>数据表列表</source>
        <translation>Tables</translation>
    </message>
</context>
</TS>
